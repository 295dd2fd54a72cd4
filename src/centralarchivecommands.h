#pragma once

// The command-line moves between the program folder and the central archive, without a window:
//   brisella --carica-su-server [--sostituisci]           the program folder's data files onto the server
//   brisella --scarica-dal-server CARTELLA [--sostituisci] the server's content into CARTELLA as files
// Each prints in Italian what it copied, with the number of records, and a progress line on a terminal.
namespace CentralArchiveCommands {

// Whether argv names one of the commands.
bool isCommand(int argc, char* argv[]);

// Runs it; the process's exit code.
int run(int argc, char* argv[]);

} // namespace CentralArchiveCommands
