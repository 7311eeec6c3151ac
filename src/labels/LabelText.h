#pragma once

#include "platform/report/Report.h"

#include <QString>
#include <QStringList>

// The plant's general label: its default text and the sheet of 14 labels it
// prints on. One rule for every screen that builds it.
namespace mb::labels {

// What the label is built from: the name, months and sizes as the caller
// shows them, the colour, common name and type as stored.
struct LabelInputs {
    QString name; // the plant's display name
    bool hasGenus = true;
    QString comname;
    QString colour;
    QString typeName;  // the plant type's name; empty without a type
    int fromMonth = 0; // the flowering period (rows of mths); 0 none
    int toMonth = 0;
    QStringList mths;
    QString height; // the size texts
    QString spread;
    QString flower;
};
// The label's lines joined by carriage returns.
QString labelText(const LabelInputs& in);

// The A4 sheet of 14 labels, each holding `text`.
LabelSheet labelSheet(const QString& text);
// A4 sheets of 14 holding the texts in order.
LabelSheet labelSheet(const QStringList& texts);

} // namespace mb::labels
