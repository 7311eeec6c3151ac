/*
 * Dialog that loads the database's accession style, lets the user change it with a live example,
 * and writes it back on Apply. The constructor builds the controls, fills them from the stored row
 * and calls styleChosen before connecting any signal, so loading triggers no handler. After that
 * each choice leads to showExample, which rebuilds the sample from the controls alone. Nothing is
 * stored until apply runs; Cancel only rejects the dialog.
 */
#include "specimens/screens/AccessionStyleScreen.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/HelpDrop.h"
#include "platform/prompter/Prompter.h"
#include "specimens/Accession.h"
#include "specimens/SpecimenRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mb::specimens {

namespace {

// These captions are also compared in showExample to tell a year element from an acquisition
// element, so the boxes and that test must share the same constants.
const QString kYear = QStringLiteral("CCYY");
const QString kAcquisition = QStringLiteral("Acquisition No");

// Row order is part of the contract: the rest of the screen reads and sets these boxes by index,
// so reordering rows changes what is loaded and saved.
QComboBox* list(QWidget* parent, const QString& name, const QStringList& rows)
{
    auto* b = pickBox(parent, name);
    b->addItems(rows);
    return b;
}

} // namespace

AccessionStyleScreen::AccessionStyleScreen(ScreenContext& context, QWidget* parent)
    : Screen(context, kName, parent)
{
    setWindowTitle(QStringLiteral("ZK100S22 - Choosing a Specimen Number Style"));
    setWindowFlags(kCloseBoxOnly);
    style_ = list(this, QStringLiteral("STYLEx"),
                  {QStringLiteral("Marrowby Style"), QStringLiteral("Botanical Garden Style"),
                   QStringLiteral("Freestyle")});
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("lblMsg"));
    exampleLabel_ = new QLabel(this);
    exampleLabel_->setObjectName(QStringLiteral("lblExample"));
    example_ = new QLineEdit(this);
    example_->setObjectName(QStringLiteral("Example"));
    // Long enough for the samples built here: the longest fixed one, "2015-123456-003", has 15
    // characters, and a full style 2 sample has 4 + 1 + 4 + 1 + 3 = 13.
    example_->setMaxLength(20);
    elt1_ = list(this, QStringLiteral("ELT1"), {kYear, kAcquisition});
    elt3_ = list(this, QStringLiteral("ELT3"), {kYear, kAcquisition});
    elt5_ = list(this, QStringLiteral("ELT5"), {QStringLiteral("Alpha"), QStringLiteral("Numeric")});
    yes1_ = new QCheckBox(QStringLiteral("Yes"), this);
    yes1_->setObjectName(QStringLiteral("YESNO1"));
    yes2_ = new QCheckBox(QStringLiteral("Yes"), this);
    yes2_->setObjectName(QStringLiteral("YESNO2"));
    sep1_ = new QLineEdit(this);
    sep1_->setObjectName(QStringLiteral("SEP1"));
    sep2_ = new QLineEdit(this);
    sep2_->setObjectName(QStringLiteral("SEP2"));
    for (QLineEdit* b : {sep1_, sep2_}) {
        // A separator is a single character; the limit also cuts a longer stored value when it is
        // loaded with setText.
        b->setMaxLength(1);
        b->setMaximumWidth(30);
    }
    zeros_ = new QCheckBox(QStringLiteral("Show leading Zeros in Acquisition Number"), this);
    zeros_->setObjectName(QStringLiteral("LEADZEROS"));
    QPushButton* recommended =
        pushButton(this, QStringLiteral("cmdRecommend"), QStringLiteral("Show recommended settings"));
    QPushButton* applyButton = pushButton(this, QStringLiteral("cmdApply"), QStringLiteral("Apply"));
    QPushButton* cancel = pushButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    QPushButton* help = pushButton(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));

    auto* lbl1 = new QLabel(QStringLiteral("1. (choose)"), this);
    auto* lbl2 = new QLabel(QStringLiteral("2. Separator"), this);
    auto* lbl3 = new QLabel(QStringLiteral("3. (choose)"), this);
    auto* lbl4 = new QLabel(QStringLiteral("4. Separator"), this);
    auto* lbl5 = new QLabel(QStringLiteral("5. (choose)"), this);
    // Everything that belongs to style 2 alone, which styleChosen shows or hides as a group. A new
    // option for that style must be added here or it stays visible for the others.
    options_ = {lbl1, elt1_, lbl2,  yes1_, sep1_, lbl3,   elt3_,
                lbl4, yes2_, sep2_, lbl5,  elt5_, zeros_, recommended};

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Choose a style"), this), 0, 0);
    g->addWidget(style_, 0, 1, 1, 2);
    g->addWidget(flag(), 0, 3);
    g->addWidget(message_, 1, 0, 1, 4);
    g->addWidget(exampleLabel_, 2, 0, 1, 2);
    g->addWidget(example_, 2, 2, 1, 2);
    g->addWidget(lbl1, 3, 0);
    g->addWidget(elt1_, 3, 1);
    g->addWidget(lbl2, 4, 0);
    g->addWidget(yes1_, 4, 1);
    g->addWidget(sep1_, 4, 2);
    g->addWidget(lbl3, 5, 0);
    g->addWidget(elt3_, 5, 1);
    g->addWidget(lbl4, 6, 0);
    g->addWidget(yes2_, 6, 1);
    g->addWidget(sep2_, 6, 2);
    g->addWidget(lbl5, 7, 0);
    g->addWidget(elt5_, 7, 1);
    g->addWidget(zeros_, 8, 0, 1, 3);
    g->addWidget(recommended, 9, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {applyButton, cancel, help})
        buttons->addWidget(b);
    g->addLayout(buttons, 10, 0, 1, 4);

    // The row as stored.
    const AccessionStyle st = readAccessionStyle(session().data());
    // Style numbers start at 1 and rows at 0, so stored style 2 selects row 1. A number outside 1
    // to 3 selects nothing.
    style_->setCurrentIndex(st.accstyleno >= 1 && st.accstyleno <= 3 ? st.accstyleno - 1 : -1);
    // Only the first element is looked at; the third is always the other kind. Any value but Y or
    // A leaves both boxes without a choice.
    if (st.elt1 == QLatin1String("Y")) {
        elt1_->setCurrentIndex(0);
        elt3_->setCurrentIndex(1);
    } else if (st.elt1 == QLatin1String("A")) {
        elt1_->setCurrentIndex(1);
        elt3_->setCurrentIndex(0);
    } else {
        elt1_->setCurrentIndex(-1);
        elt3_->setCurrentIndex(-1);
    }
    yes1_->setChecked(st.yesno1);
    yes2_->setChecked(st.yesno2);
    sep1_->setText(st.sep1char);
    sep2_->setText(st.sep2char);
    elt5_->setCurrentIndex(st.alphasmncd ? 0 : 1);
    zeros_->setChecked(st.leadzeros);
    sep1_->setVisible(st.yesno1);
    sep2_->setVisible(st.yesno2);
    // Setting the index in code does not emit activated, so the messages, visibility and example
    // have to be brought up to date by hand.
    styleChosen();

    // The signals used from here on (activated, clicked, textEdited) fire for user actions only.
    // That keeps the paired boxes below from answering each other, and it means code that sets a
    // control must refresh the example itself.
    connect(style_, &QComboBox::activated, this, &AccessionStyleScreen::styleChosen);
    // Elements 1 and 3 always hold opposite rows.
    connect(elt1_, &QComboBox::activated, this, [this](int i) {
        // Works because both boxes list the same two rows in the same order: row 0 turns the other
        // to 1, and row 1 turns it to 0.
        elt3_->setCurrentIndex(1 - i);
        showExample();
    });
    connect(elt3_, &QComboBox::activated, this, [this](int i) {
        elt1_->setCurrentIndex(1 - i);
        showExample();
    });
    connect(elt5_, &QComboBox::activated, this, &AccessionStyleScreen::showExample);
    connect(yes1_, &QCheckBox::clicked, this, [this](bool on) {
        sep1_->setVisible(on);
        showExample();
    });
    connect(yes2_, &QCheckBox::clicked, this, [this](bool on) {
        sep2_->setVisible(on);
        showExample();
    });
    for (QLineEdit* b : {sep1_, sep2_})
        connect(b, &QLineEdit::textEdited, this, &AccessionStyleScreen::showExample);
    connect(recommended, &QPushButton::clicked, this, &AccessionStyleScreen::recommend);
    connect(applyButton, &QPushButton::clicked, this, &AccessionStyleScreen::apply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { openChild<HelpContract>(QStringLiteral("XXXX"), {QStringLiteral("ZK100S2201")}); });
    resize(520, 420);
    finishInit();
}

AccessionStyleScreen::~AccessionStyleScreen() = default;

// The argument map is ignored because the contract takes no arguments.
ScreenFactory AccessionStyleScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap&, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<AccessionStyleScreen>(context, parent);
    };
}

void AccessionStyleScreen::styleChosen()
{
    // No selection is index -1, which becomes 0 and falls to the default: the labels stay as they
    // were, the options are hidden and the example is cleared.
    const int st = style_->currentIndex() + 1;
    switch (st) {
    case 1:
        message_->setText(QStringLiteral("This style has 3 elements (no options - Read Help)"));
        exampleLabel_->setText(QStringLiteral("Example of my Style: ccYY-plantno-specimenSeqNo"));
        break;
    case 2:
        message_->setText(QStringLiteral("This style has 5 elements. Choose your preferences below"));
        exampleLabel_->setText(QStringLiteral("Example of my Style"));
        break;
    case 3:
        message_->setText(QStringLiteral("This style has 2 elements (optional). Read Help"));
        exampleLabel_->setText(QStringLiteral("Example of my Style; FreeText-specimenSeqNo"));
        break;
    default:
        break;
    }
    // A separator box needs its own Yes ticked as well as style 2, so going to another style and
    // back does not reveal one that was switched off.
    for (QWidget* w : options_)
        w->setVisible(st == 2 && (w != sep1_ || yes1_->isChecked()) && (w != sep2_ || yes2_->isChecked()));
    showExample();
}

// Styles 1 and 3 have fixed samples. Style 2 is assembled in the order element 1, separator,
// element 3, separator, element 5: with year first, both separators "-" and Numeric, a session
// year of 2024 gives "2024-0123-003". With acquisition first, no separators and Alpha it gives
// "01232024C".
void AccessionStyleScreen::showExample()
{
    const int st = style_->currentIndex() + 1;
    if (st == 1) {
        example_->setText(QStringLiteral("2015-123456-003"));
        return;
    }
    if (st == 3) {
        example_->setText(QStringLiteral("YouDecide-003"));
        return;
    }
    if (st != 2) {
        example_->clear();
        return;
    }
    const QString year = QString::number(session().today.year());
    auto element = [&](QComboBox* b) {
        // An element box with no choice adds nothing, so the sample is shorter instead of showing
        // a wrong part.
        return b->currentIndex() < 0 ? QString() : b->currentText() == kYear ? year : QStringLiteral("0123");
    };
    QString text = element(elt1_);
    // A ticked Yes with an empty separator box adds nothing either.
    if (yes1_->isChecked())
        text += sep1_->text();
    text += element(elt3_);
    if (yes2_->isChecked())
        text += sep2_->text();
    text += elt5_->currentIndex() == 0 ? QStringLiteral("C") : QStringLiteral("003");
    example_->setText(text);
}

// Fills in the controls only; the user still has to press Apply to store them. The button is one
// of the style 2 options, so the chosen style needs no change here.
void AccessionStyleScreen::recommend()
{
    elt1_->setCurrentIndex(0);
    elt3_->setCurrentIndex(1);
    yes1_->setChecked(true);
    yes2_->setChecked(true);
    sep1_->setText(QStringLiteral("-"));
    sep2_->setText(QStringLiteral("-"));
    // Ticking the boxes in code does not emit clicked, so the handlers that reveal the separator
    // boxes do not run and they are shown here.
    sep1_->show();
    sep2_->show();
    elt5_->setCurrentIndex(1);
    zeros_->setChecked(true);
    showExample();
}

void AccessionStyleScreen::apply()
{
    // Comes before anything is collected or written, and leaves the dialog open.
    if (refuseReadOnly(session(), prompter()))
        return;
    const int st = style_->currentIndex() + 1;
    // With no style chosen Apply does nothing and the dialog stays open.
    if (st < 1)
        return;
    AccessionStyle style;
    style.accstyleno = st;
    // Element 3 is not stored separately: the constructor works it out as the opposite of this
    // value on the next load.
    style.elt1 = elt1_->currentIndex() == 0 ? QStringLiteral("Y") : QStringLiteral("A");
    style.yesno1 = yes1_->isChecked();
    style.yesno2 = yes2_->isChecked();
    style.sep1char = sep1_->text();
    style.sep2char = sep2_->text();
    style.alphasmncd = elt5_->currentIndex() == 0;
    style.leadzeros = zeros_->isChecked();
    // The last argument is true only for style 2, the one style whose options the user can see and
    // set.
    writeAccessionStyle(session(), style, st == 2);
    AccessionStyleContract::Result r;
    r.stylechgd = true;
    // The result is set before accept closes the dialog, so that it is in place when the caller
    // gets control back. Leaving through Cancel never reaches this point, and stylechgd keeps its
    // default of false.
    setResults(r);
    accept();
}

} // namespace mb::specimens
