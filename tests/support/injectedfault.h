#pragma once

#include "core/store/platformfile.h"

// Makes the store's file calls fail as the disk or the folder would, while it lives.
class InjectedFault
{
public:
    explicit InjectedFault(PlatformFile::Testing::Fault fault) { PlatformFile::Testing::inject(fault); }
    ~InjectedFault() { PlatformFile::Testing::inject(PlatformFile::Testing::Fault::None); }
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;
};
