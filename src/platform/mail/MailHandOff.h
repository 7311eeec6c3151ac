#pragma once

#include <QString>
#include <QStringList>

// A message handed to the desktop's mail program through `xdg-email`. The
// script passes every value it is given through the shell's `echo` (which
// reads backslashes as escapes and a first "-n" as an option) and reads
// "--help", "--version" and "--manual" anywhere as commands of its own. So
// the address, subject and body go as one mailto: address made here,
// percent-encoded (RFC 6068), which it hands on as it is; and an attached
// file goes by a path that holds nothing its `echo` or its line reading alters.
namespace mb::mail {

// The program that hands a message to the desktop's mail program.
inline constexpr const char* kMailProgram = "xdg-email";

// The longest text one argument of a program may hold.
inline constexpr qsizetype kLongestArgument = 128 * 1024 - 1;

// "mailto:" and the address, then the subject and the body when not empty,
// every byte of their UTF-8 but the unreserved ones (and the address's "@")
// percent-encoded, line breaks as they stand.
QString mailtoAddress(const QString& address, const QString& subject, const QString& body);

// The arguments of `xdg-email`: --utf8, one --attach for each file, then the mailto: address.
QStringList handOffArguments(const QString& mailto, const QStringList& files);

// The length of the one address the script hands on, its attachments added
// the way it adds them; longer than kLongestArgument, nothing can start.
qsizetype handedLength(const QString& mailto, const QStringList& files);

// Whether the script hands `path` on as it is: no backslash and no control character.
bool handsOnUnchanged(const QString& path);

// A file name as an attached copy takes it: each backslash or control
// character made "_", everything else kept.
QString handOffName(const QString& name);

} // namespace mb::mail
