#pragma once

#include <QString>

class QObject;

namespace mb {
class Launcher;
class Prompter;
} // namespace mb

namespace mb::webprojects {

// Shows a generated site's page in the desktop's browser. When no browser
// could be started, at once or when the desktop's opener ends (heard on the
// thread of `receiver` while it lives), the user is told the address to open.
void viewSitePage(Prompter& prompter, Launcher& launcher, QObject* receiver, const QString& page);

} // namespace mb::webprojects
