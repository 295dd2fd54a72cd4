#include "core/store/pgclientlibrary.h"

#include "core/store/pgconnection.h"

#include <QLibrary>
#include <QMutex>

#include <atomic>
#include <type_traits>

namespace {

// The file name of the library's ABI this program was built against.
const QString kLibPqFileName = QStringLiteral("libpq.so.5");

struct Loaded
{
    QMutex mutex;
    QString fileName = kLibPqFileName;
    PgClientLibrary::Functions functions;
    std::atomic<bool> ready = false;
};

Loaded& loaded()
{
    static Loaded instance;
    return instance;
}

// Resolves every function into `functions`; throws with the reason when the library or a function is missing.
void load(const QString& fileName, PgClientLibrary::Functions& functions)
{
    // Never unloaded: connections and results may live until the end of the program.
    QLibrary library(fileName);
    if (!library.load())
        throw PgConnection::Failure(QStringLiteral("la libreria del client PostgreSQL (%1) non è installata; "
                                                   "installare il pacchetto libpq5")
                                        .arg(fileName));
    const auto resolve = [&library, &fileName](auto& pointer, const char* name) {
        pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(library.resolve(name));
        if (!pointer)
            throw PgConnection::Failure(QStringLiteral("la libreria del client PostgreSQL (%1) è troppo vecchia: "
                                                       "manca %2; serve la versione 14 o successiva")
                                            .arg(fileName, QString::fromLatin1(name)));
    };
#define BRISELLA_PG_CLIENT_RESOLVE(name) resolve(functions.name, #name);
    BRISELLA_PG_CLIENT_FUNCTIONS(BRISELLA_PG_CLIENT_RESOLVE)
#undef BRISELLA_PG_CLIENT_RESOLVE
}

} // namespace

namespace PgClientLibrary {

const Functions& functions()
{
    Loaded& state = loaded();
    if (!state.ready.load(std::memory_order_acquire)) {
        QMutexLocker lock(&state.mutex);
        if (!state.ready.load(std::memory_order_relaxed)) {
            load(state.fileName, state.functions);
            state.ready.store(true, std::memory_order_release);
        }
    }
    return state.functions;
}

void setFileNameForTesting(const QString& fileName)
{
    Loaded& state = loaded();
    QMutexLocker lock(&state.mutex);
    state.fileName = fileName.isEmpty() ? kLibPqFileName : fileName;
    state.functions = {};
    state.ready.store(false, std::memory_order_release);
}

} // namespace PgClientLibrary
