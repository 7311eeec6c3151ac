/*
 * Builds the screen for two reports on one plant, and runs them. The constructor reads the plant
 * once and sets the boxes from the choices that go with the calling screen; after that the boxes
 * and radio groups hold the state. A click on either Do button reads them afresh, so both reports
 * share one set of ticks and one range of plants. The knowledge report goes through a common
 * output step for preview, printer and PDF. The culture report uses that step for PDF and hands
 * preview and printing to the plant data module.
 */
#include "notes/screens/KnowledgeReportScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "plantdata/CultureReport.h"
#include "plantdata/PlantNotes.h"
#include "plantdata/screens/CulturePrint.h"
#include "platform/prompter/Prompter.h"
#include "platform/report/ReportPrinting.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb {

namespace {

const QString kHint = QStringLiteral("Hint");

// A group of radio buttons named `name` plus their number, checked on `first`.
QButtonGroup* options(QWidget* parent, const QString& name, const QStringList& captions, QBoxLayout* into)
{
    // Button ids start at 1, and the object name is the group's name plus the id: the second
    // button of OUToptions2 is OUToptions22 with id 2. Nothing is checked here, so checkedId() is
    // -1 until the caller checks a button by its id.
    auto* group = new QButtonGroup(parent);
    group->setObjectName(name);
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], parent);
        b->setObjectName(name + QString::number(i + 1));
        group->addButton(b, i + 1);
        into->addWidget(b);
    }
    return group;
}

} // namespace

// Order matters in here. The plant is read first because the name boxes, the division box and the
// pest warning depend on it. Every tick box must exist before the defaults are applied, and the
// pest check comes last because it overrides a default.
KnowledgeReportScreen::KnowledgeReportScreen(ScreenContext& context,
                                             const KnowledgeReportContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent)
{
    setWindowTitle(kName);
    setWindowFlags(kCloseBoxOnly);
    plant_ = notes::reportPlant(session(), args.plantno);

    auto* names = new QGridLayout;
    // shown and texts run in parallel and the loop counts to 5, so a new name needs an entry in
    // both at the same place and a higher count. The first string of a pair is the box's object
    // name, the second its label.
    const std::pair<const char*, const char*> shown[] = {{"plname", "Plant Name"},
                                                         {"genus", "Genus"},
                                                         {"species", "Species"},
                                                         {"Divdesc", "Division"},
                                                         {"FAMILY", "Family"}};
    const QString texts[] = {plant_.plname, plant_.genus, plant_.species, plant_.divdesc, plant_.family};
    for (int i = 0; i < 5; ++i) {
        names->addWidget(new QLabel(QLatin1String(shown[i].second), this), i, 0);
        names->addWidget(readOnlyBox(this, QLatin1String(shown[i].first), texts[i]), i, 1);
    }

    auto* r02 = new QGroupBox(QStringLiteral("Report ZK004R02"), this);
    auto* g = new QGridLayout(r02);
    auto heading = [this](const char* text) { return new QLabel(QLatin1String(text), this); };
    g->addWidget(heading("Notes which apply to the whole Genus"), 0, 0);
    // box() also files the tick box in boxes_ under this name. The same string is used again in
    // the ticks below and in choices(), so a renamed box must be renamed in all of these.
    g->addWidget(box(QStringLiteral("doGENUS"), QStringLiteral("Genus Data")), 1, 0);
    g->addWidget(box(QStringLiteral("FAMdata"), QStringLiteral("Family Data")), 2, 0);
    g->addWidget(box(QStringLiteral("CULTdata"), QStringLiteral("Cultivation Notes")), 3, 0);
    g->addWidget(box(QStringLiteral("PROPdata"), QStringLiteral("Propagatation Notes")), 4, 0);
    g->addWidget(box(QStringLiteral("PDdata"), QStringLiteral("Pest & Diseases Notes")), 5, 0);
    g->addWidget(heading("Notes about each Division"), 0, 1);
    g->addWidget(box(QStringLiteral("DIVdata"), QStringLiteral("Division Data")), 1, 1);
    g->addWidget(heading("Notes about each Species"), 2, 1);
    g->addWidget(box(QStringLiteral("SPECIESdata"), QStringLiteral("Species Data")), 3, 1);
    g->addWidget(heading("Notes about each Plant"), 4, 1);
    g->addWidget(box(QStringLiteral("PLANTdata"), QStringLiteral("Plant Data")), 5, 1);
    g->addWidget(heading("Cultural Requirements, Plant Properties and Supportive Notes "), 6, 0);
    g->addWidget(box(QStringLiteral("doCULTsupp"), QStringLiteral("Supportive Notes")), 7, 0);
    g->addWidget(heading("Plant Care - Seasonal tasks and Supportive Notes "), 6, 1);
    g->addWidget(box(QStringLiteral("doCAREsupp"), QStringLiteral("Plant Care - Supportive Notes ")), 7, 1);
    auto* out2Row = new QHBoxLayout;
    // The caption order fixes the ids that output() and cultureReport() test: 1 preview, 2 print,
    // 3 PDF. The radio buttons of all three sets are created with the screen as parent; their
    // separate button groups keep a choice in one set from clearing another.
    out2_ = options(this, QStringLiteral("OUToptions2"), {"Preview", "Print", "PDF"}, out2Row);
    auto* do2 = pushButton(this, QStringLiteral("PRTr02"), QStringLiteral("Do"));
    out2Row->addWidget(do2);
    g->addLayout(out2Row, 8, 0, 1, 2);

    auto* r01 = new QGroupBox(QStringLiteral("Report ZK004R01"), this);
    auto* c = new QVBoxLayout(r01);
    c->addWidget(heading("Culture/Prop Grades and Plant Care"));
    c->addWidget(
        box(QStringLiteral("CULTgrades"), QStringLiteral("Grades (Query statements) - Report ZK004R01")));
    c->addWidget(
        box(QStringLiteral("CAREdets"), QStringLiteral("Plant Care - Seasonal Tasks - Report ZK004R01")));
    auto* out1Row = new QHBoxLayout;
    out1_ = options(this, QStringLiteral("OUToptions1"), {"Preview", "Print", "PDF"}, out1Row);
    auto* do1 = pushButton(this, QStringLiteral("PRTr01"), QStringLiteral("Do"));
    out1Row->addWidget(do1);
    c->addLayout(out1Row);

    auto* which = new QGroupBox(this);
    auto* w = new QVBoxLayout(which);
    // The order of these captions is tied to notes::PlantChoice, since the ids 1 to 4 are cast to
    // and from it.
    plants_ = options(this, QStringLiteral("PLTSopts"),
                      {"This Plant ONLY", "All Plants in Genus", "Plants in this Division ONLY",
                       "Plants in this Species ONLY"},
                      w);

    // The ticks of the caller.
    const notes::ReportChoices d = notes::defaultChoices(args.caller);
    // DIVdata has no entry here, so the caller's choices never set it. A name in this list that no
    // box() call used would give a null pointer in the loop below.
    const std::pair<const char*, bool> ticks[] = {
        {"doGENUS", d.genus},          {"FAMdata", d.family},       {"SPECIESdata", d.species},
        {"PLANTdata", d.plant},        {"CULTdata", d.cultivation}, {"doCULTsupp", d.requirementSupport},
        {"doCAREsupp", d.careSupport}, {"PROPdata", d.propagation}, {"PDdata", d.pests},
        {"CULTgrades", d.grades},      {"CAREdets", d.care}};
    for (const auto& [name, on] : ticks)
        boxes_.value(QLatin1String(name))->setChecked(on);
    // button() looks the id up and returns null for one it does not know, so d.plants has to lie
    // between 1 and 4.
    plants_->button(int(d.plants))->setChecked(true);
    out2_->button(1)->setChecked(true);
    out1_->button(1)->setChecked(true);
    // Without divisions the box cannot be ticked, and choices() reads a disabled box as false.
    boxes_.value(QStringLiteral("DIVdata"))->setEnabled(plant_.hasdivs);

    auto* done = pushButton(this, QStringLiteral("QUIT"), QStringLiteral("Done"));
    wireCloseButton(done);
    auto* tutorial = tutorialButton(*this);
    auto* help = helpButton(this, QStringLiteral("HELP30PD"));
    connect(do2, &QPushButton::clicked, this, &KnowledgeReportScreen::knowledgeReport);
    connect(do1, &QPushButton::clicked, this, &KnowledgeReportScreen::cultureReport);

    auto* middle = new QHBoxLayout;
    middle->addWidget(which);
    middle->addWidget(r01, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help);
    bottom->addWidget(tutorial);
    bottom->addStretch(1);
    bottom->addWidget(flag());
    bottom->addWidget(done);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(names);
    layout->addWidget(r02);
    layout->addLayout(middle);
    layout->addLayout(bottom);
    finishInit();
    new HelpDrop(*this, help, {}); // it can be dragged; no control of this screen answers its drop

    // This runs after the defaults, which may have ticked the pest notes, and takes that tick
    // back. The box is disabled as well, so the user cannot set it again. The message appears
    // while the constructor is still running.
    if (!plant_.hasPests) {
        QCheckBox* pests = boxes_.value(QStringLiteral("PDdata"));
        pests->setChecked(false);
        pests->setEnabled(false);
        prompter().message(QStringLiteral("Your data file does not have a field for Pests & Diseases\n\n"
                                          "Please contact the makers of this program at ") +
                               QLatin1String(plantdata::kSupportWebAddress),
                           QStringLiteral("WARNING"), Icon::Question);
    }
}

// Turns the untyped argument map back into the contract's Args, so the screen can be opened by
// name. The lambda captures nothing and can outlive whoever asked for it.
ScreenFactory KnowledgeReportScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<KnowledgeReportScreen>(context, KnowledgeReportContract::Args::fromMap(args),
                                                       parent);
    };
}

// Creates a tick box and registers it under its object name. The screen keeps no member per box,
// so boxes_ is the way the constructor and choices() reach them. A second box with the same name
// would replace the first in the hash.
QCheckBox* KnowledgeReportScreen::box(const QString& name, const QString& caption)
{
    QCheckBox* b = tickBox(this, name, caption);
    boxes_.insert(name, b);
    return b;
}

// Reads the boxes at the moment of the call; nothing is cached between clicks.
notes::ReportChoices KnowledgeReportScreen::choices() const
{
    auto on = [this](const char* name) {
        const QCheckBox* b = boxes_.value(QLatin1String(name));
        // A box counts when it is both ticked and enabled, so a greyed one never asks for data the
        // plant lacks. An unknown name gives a null pointer from the hash and reads as not chosen.
        return b && b->isChecked() && b->isEnabled();
    };
    notes::ReportChoices c;
    c.genus = on("doGENUS");
    c.family = on("FAMdata");
    c.division = on("DIVdata");
    c.species = on("SPECIESdata");
    c.plant = on("PLANTdata");
    c.cultivation = on("CULTdata");
    c.requirementSupport = on("doCULTsupp");
    c.careSupport = on("doCAREsupp");
    c.propagation = on("PROPdata");
    c.pests = on("PDdata");
    c.grades = on("CULTgrades");
    c.care = on("CAREdets");
    // checkedId() is -1 when no button is checked, and max() turns that into 1, this plant only.
    // Id 3, for example, becomes PlantChoice(3), plants in this division.
    c.plants = notes::PlantChoice(std::max(plants_->checkedId(), 1));
    return c;
}

// Sends a finished report to the place chosen by button id: 2 prints without a dialog, 3 writes a
// PDF, and every other value, including the -1 of an empty group, falls through to the preview.
void KnowledgeReportScreen::output(const Report& report, int how)
{
    if (how == 2) {
        QPrinter printer(QPrinter::HighResolution);
        // Calling an empty std::function throws, hence the test. The hook runs before print(), so
        // what it sets on the printer applies to this report.
        if (printerSetup)
            printerSetup(printer);
        if (!print(report, printer))
            prompter().message(QStringLiteral("The report could not be printed.\n\n"
                                              "Check that a printer is set up as the default printer."),
                               QStringLiteral("Warning"), Icon::Exclamation);
        return;
    }
    if (how == 3) {
        const std::optional<QString> file =
            prompter().saveFile(QStringLiteral("Save the report as a PDF file"), reportFileName(report.title),
                                QStringLiteral("PDF files (*.pdf)"));
        // No file name means the user cancelled: nothing is written and no message appears.
        if (!file)
            return;
        QString error;
        if (!printToPdf(report, *file, this, &error))
            prompter().message(error, QStringLiteral("Warning"), Icon::Exclamation);
        return;
    }
    preview(report, this);
}

// Rows are fetched for the current choices first, and any hints that come with them are shown one
// after another. A hint does not stop the report; it is still built and sent on afterwards.
void KnowledgeReportScreen::knowledgeReport()
{
    const notes::KnowledgeRows rows = notes::knowledgeRows(session(), plant_, choices());
    for (const QString& hint : rows.hints)
        prompter().message(hint, kHint, Icon::Exclamation);
    output(notes::knowledgeReport(rows), out2_->checkedId());
}

void KnowledgeReportScreen::cultureReport()
{
    const notes::ReportChoices c = choices();
    // Of all the tick boxes this report uses just these two, and with neither there would be
    // nothing to put in it. The check comes before any data is read.
    if (!c.grades && !c.care) {
        prompter().message(QStringLiteral("No options selected for this report.\n\n"
                                          "Click on either Grades OR Plant Care and try again"),
                           kHint, Icon::Exclamation);
        return;
    }
    const int how = out1_->checkedId();
    // Filled by position, so the values must stay in the order of the request's fields. The last
    // is the output mode for prtculture(): 2 when Print is chosen, otherwise 1. With PDF it is
    // also 1, but that path returns before prtculture() is reached.
    const plantdata::CultureRequest request{c.grades,     c.care,           plant_.plantno, plant_.genuscd,
                                            plant_.divcd, plant_.speciescd, int(c.plants),  how == 2 ? 2 : 1};
    // PDF builds the report here and shares the file dialog and error handling of output().
    // Preview and print let prtculture() build its own, and printerSetup is not passed to it.
    if (how == 3) {
        const Report report = plantdata::cultureReport(plantdata::cultureLines(session(), request));
        output(report, 3);
        return;
    }
    if (!plantdata::prtculture(session(), request, this))
        prompter().message(QStringLiteral("The report could not be printed.\n\n"
                                          "Check that a printer is set up as the default printer."),
                           QStringLiteral("Warning"), Icon::Exclamation);
}

} // namespace mb
