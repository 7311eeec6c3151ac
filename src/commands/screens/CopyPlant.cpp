#include "commands/screens/CopyPlant.h"

// Placeholder: replaced by the copy to another database.
namespace mb::commands {

void mucopyplant(MainWindow&) {}

} // namespace mb::commands
