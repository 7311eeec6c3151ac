/*
 * Sets up the common ground of the label screen tests: the real pickers and print screens are
 * registered with the opener, a small database is filled, and the host window is shown. The order
 * in the constructor matters, since plant 7 must be stored before it is made the current plant.
 * Tests then add rows through the seeding helpers, drive the screens by widget name, and read the
 * tables back with get.
 */
#pragma once

#include "labels/screens/LabelPickerScreen.h"
#include "labels/screens/LabelPrintScreen.h"
#include "plantdata/CurrentPlant.h"
#include "platform/db/Database.h"
#include "support/screen/ChildScreenTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

namespace mb::test {

// The label screens run real over a database of a few plants, opened from a
// host that has plant 7 in hand.
struct LabelsScreenTest : ChildScreenTest {
    LabelsScreenTest()
    {
        using labels::LabelPickerScreen;
        for (const auto kind : {LabelPickerScreen::Kind::CommonName, LabelPickerScreen::Kind::LabelData,
                                LabelPickerScreen::Kind::Colour, LabelPickerScreen::Kind::Previous})
            opener.runReal(LabelPickerScreen::nameOf(kind), LabelPickerScreen::factory(kind));
        opener.runReal("ZK100S67",
                       labels::LabelPrintScreen::factory(labels::LabelPrintScreen::Printer::Tape));
        opener.runReal("ZK100S79",
                       labels::LabelPrintScreen::factory(labels::LabelPrintScreen::Printer::Small));
        // Gives the group code SHR its name, which the built label texts show as "Shrub".
        session.grps = {{QStringLiteral("Shrub"), QStringLiteral("SHR"), {}}};
        seed("labelcds", {{"labelcd", 1}, {"labeldesc", "Pot label"}});
        // Kind 16 is the default of saved(), so this row must exist for a saved label to find its
        // description.
        seed("labelcds", {{"labelcd", 16}, {"labeldesc", "Tape label"}});
        plant(7, {{"genus", "Rosa"}, {"species", "canina"}, {"comname", "Dog Rose"}, {"colour", "Pink"}});
        plantdata::makePlantCurrent(session, 7);
        showHost(QStringLiteral("MAINFORM"));
    }
    const db::Database& db() const { return session.data(); }
    qint64 seed(const QString& table, const QVariantMap& values) const { return db().insert(table, values); }
    // Takes the values by copy so that the plant number can be added to them; a plantno already
    // among them is replaced.
    qint64 plant(qint64 plantno, QVariantMap values) const
    {
        values.insert(QStringLiteral("plantno"), plantno);
        return seed(QStringLiteral("plants"), values);
    }
    // The defaults describe a 9mm tape label for plant 7. The text goes in as given, so line
    // breaks must already be carriage returns, as the screens store them.
    qint64 saved(const QString& design, const QString& text, int tape = 9, int kind = 16,
                 qint64 plantno = 7) const
    {
        return seed(QStringLiteral("labldata"), {{"plantno", plantno},
                                                 {"specimenno", 0},
                                                 {"labelcd", kind},
                                                 {"prtoption", 3},
                                                 {"tapesize", tape},
                                                 {"designcd", design},
                                                 {"labeldata", text},
                                                 {"plname", "Rosa canina"}});
    }
    QVariant get(const QString& sql, const QVariantList& params = {}) const
    {
        return db().scalar(sql, params);
    }

    static QString boxText(Screen& s, const QString& name)
    {
        auto* box = widget<QPlainTextEdit>(&s, name);
        return box ? box->toPlainText() : QString();
    }
    // Types the lines into a text box, Return between them.
    static void typeLines(Screen& s, const QString& name, const QStringList& lines)
    {
        // Return is pressed between lines but not after the last one, so {"a", "b"} leaves two
        // lines and no empty third.
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                pressKey(&s, name, Qt::Key_Return);
            typeText(&s, name, lines.at(i));
        }
    }
    static void wheelOver(QWidget* w)
    {
        // An angle delta of 120 is one notch of a common wheel, turned upwards. The event is sent
        // straight to the widget, so neither focus nor the real pointer position plays a part.
        QWheelEvent ev(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &ev);
    }
};

} // namespace mb::test
