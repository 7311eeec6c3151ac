#pragma once

#include <QString>

namespace mb {

class Prompter;
class Session;

// The edition's name by its code: "B" Tolquin, "P" Marrowby Pro, else Marrowby.
QString editionName(const QString& vendrelcode);

// Puts the installed edition's name into a text (case-sensitive, every
// occurrence): "B" turns Marrowby into Tolquin but leaves "MarrowbyPro";
// "P" makes every Marrowby read "Marrowby Pro" once; others leave the text.
QString withEdition(const QString& text, const QString& vendrelcode);

// The text of `callcode` from `messages`: English when `altLanguage` is
// false, the other language when true (an empty translation stays empty),
// with the edition's name put in. A code without a row gives the "Your HELP
// file is out of date" text.
QString getMESG(const Session& session, const QString& callcode, bool altLanguage);

// The text of `code` in the session language, or `defaultText` when the code
// has no row.
QString GetMesage(const Session& session, const QString& defaultText, const QString& code);
// The other-language text of `code` when it has one, else `defaultText`.
QString zzzGetMesage(const Session& session, const QString& defaultText, const QString& code);

// A question-icon box with one OK button; in the other language the heading
// and the text are taken from the rows of their codes when those have a
// translation. A delay above 0 makes the box close itself after that many ms.
void showMessage(const Session& session, Prompter& prompter, const QString& heading, const QString& text,
                 const QString& headingCode, const QString& textCode, int delay); // showmesage

} // namespace mb
