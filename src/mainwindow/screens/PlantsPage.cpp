#include "mainwindow/screens/PlantsPage.h"

#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/ShortcutMenu.h"
#include "gardens/screens/GrowersContract.h"
#include "gardens/screens/RhsFinderContract.h"
#include "gardens/screens/WebPhotoSearchContract.h"
#include "labels/screens/BrotherLabelContract.h"
#include "labels/screens/LabelSheetsContract.h"
#include "mainwindow/GardensList.h"
#include "mainwindow/PlantsList.h"
#include "mainwindow/SpecimenLines.h"
#include "mainwindow/screens/GardensPage.h"
#include "mainwindow/screens/ListModels.h"
#include "mainwindow/screens/MainWindow.h"
#include "platform/db/Database.h"
#include "platform/links/Links.h"
#include "platform/prompter/Prompter.h"
#include "profile/screens/OneLineEditContract.h"
#include "profile/screens/PlantProfileContract.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace mb {

using mainwindow::ListLine;
using mainwindow::ListLines;

namespace {

const QString kInformation = QStringLiteral("Information");

QPushButton* pageButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip = {})
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QString letterStyle(bool bold, int pointSize, int blue)
{
    return QStringLiteral("QPushButton { font-weight: %1; font-size: %2pt; color: rgb(0, 0, %3); }")
        .arg(bold ? QStringLiteral("bold") : QStringLiteral("normal"))
        .arg(pointSize)
        .arg(blue);
}

} // namespace

// ------------------------------------------------------------ letter index

LetterIndex::LetterIndex(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("letterIndex"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    // Narrow buttons that may shrink: the style's minimum button width would
    // make the row wider than a laptop screen.
    auto narrow = [this, row](const QString& name, const QString& caption, int min, int max) {
        QPushButton* b = pageButton(this, name, caption);
        b->setMinimumWidth(min);
        b->setMaximumWidth(max);
        row->addWidget(b);
    };
    narrow(QStringLiteral("Command3"), QStringLiteral("<<"), 24, 40);
    narrow(QStringLiteral("Prev"), QStringLiteral("<"), 24, 40);
    for (char c = 'A'; c <= 'Z'; ++c)
        narrow(QString(QLatin1Char(c)), QString(QLatin1Char(c)), 16, 26);
    narrow(QStringLiteral("cmdALLplants"), QStringLiteral("All"), 30, 50);
    narrow(QStringLiteral("Next"), QStringLiteral(">"), 24, 40);
    narrow(QStringLiteral("Command2"), QStringLiteral(">>"), 24, 40);
    row->addSpacing(8);
    row->addWidget(label(this, "lblTotPlants", QStringLiteral("Total Plants")));
    total_ = new QLineEdit(this);
    total_->setObjectName(QStringLiteral("totPTScount"));
    total_->setReadOnly(true);
    total_->setFocusPolicy(Qt::NoFocus);
    total_->setToolTip(QStringLiteral("Total plants in this database"));
    total_->setMaximumWidth(70);
    row->addWidget(total_);
    row->addStretch(1);
}

QPushButton* LetterIndex::buttonOf(const QString& nowshowing) const
{
    if (nowshowing == QLatin1String(mainwindow::kShowAll))
        return findChild<QPushButton*>(QStringLiteral("cmdALLplants"));
    if (mainwindow::isLetterCode(nowshowing))
        return findChild<QPushButton*>(nowshowing);
    return nullptr;
}

// -------------------------------------------------------------- the page

PlantsPage::PlantsPage(MainWindow& window, QWidget* parent) : QWidget(parent), window_(window)
{
    setObjectName(QStringLiteral("PgP"));
    build();
    wire();

    MainWindowHooks& h = window_.hooks();
    h.clickPlantsLine = [this] { clickLine(); };
    h.plantsLine = [this] { return selectedLine(); };
    h.clickLastShowing = [this] { clickLastShowing(); };
    h.stepPlants = [this](bool forward) { stepPlant(forward); };
    h.plantsFilled = [this](bool click) { listed(click); };

    specimens_->setChecked(session().puShowSpmns);
    setFiltered(false);
    alphasoff();
    calctotplts();
}

PlantsPage::~PlantsPage() = default;

Session& PlantsPage::session() const
{
    return window_.session();
}

void PlantsPage::build()
{
    model_ = new ListLinesModel(window_.myPLTS.lines, this);
    // Above the page frame: the window places it in its own layout.
    index_ = new LetterIndex(&window_);

    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("mypltsx"));
    list_->setModel(model_);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);

    count_ = new QLineEdit(this);
    count_->setObjectName(QStringLiteral("PTScount"));
    count_->setReadOnly(true);
    count_->setFocusPolicy(Qt::NoFocus);
    count_->setMaximumWidth(70);
    specimens_ = new QCheckBox(QStringLiteral("Show specimens on click"), this);
    specimens_->setObjectName(QStringLiteral("chkSpecimens"));
    filtered_ = new QCheckBox(QStringLiteral("Filtered"), this);
    filtered_->setObjectName(QStringLiteral("chkFiltered"));
    yearText_ = new QLineEdit(QStringLiteral("ALL"), this);
    yearText_->setObjectName(QStringLiteral("YERStxt"));
    yearText_->setReadOnly(true);
    yearText_->setFocusPolicy(Qt::NoFocus);
    yearText_->setMaximumWidth(70);
    nextYear_ = pageButton(this, QStringLiteral("NextYear"), QStringLiteral("\u25B2"),
                           QStringLiteral("A later season"));
    prevYear_ = pageButton(this, QStringLiteral("PrevYear"), QStringLiteral("\u25BC"),
                           QStringLiteral("An earlier season"));

    auto* top = new QHBoxLayout;
    top->addWidget(label(this, "lblGenus", QStringLiteral("Genus")));
    top->addWidget(
        pageButton(this, QStringLiteral("PrevGenus"), QStringLiteral("-"), QStringLiteral("Previous genus")));
    top->addWidget(
        pageButton(this, QStringLiteral("NextGenus"), QStringLiteral("+"), QStringLiteral("Next genus")));
    top->addSpacing(12);
    top->addWidget(label(this, "lblPTScount", QStringLiteral("Plants listed")));
    top->addWidget(count_);
    top->addStretch(1);
    top->addWidget(specimens_);
    top->addWidget(filtered_);

    auto* years = new QHBoxLayout;
    years->addWidget(label(this, "lb_yers", QStringLiteral("This Garden in:")));
    years->addWidget(yearText_);
    years->addWidget(nextYear_);
    years->addWidget(prevYear_);
    years->addStretch(1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(list_, 1);
    page->addLayout(years);
}

void PlantsPage::wire()
{
    auto on = [this](QObject* root, const QString& name, auto fn) {
        auto* b = root->findChild<QPushButton*>(name);
        connect(b, &QPushButton::clicked, this, guarded([fn] { fn(); }));
    };
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString letter{QLatin1Char(c)};
        on(index_, letter, [this, letter] { letterClicked(letter); });
    }
    on(index_, QStringLiteral("cmdALLplants"), [this] { allClicked(); });
    on(index_, QStringLiteral("Next"), [this] { stepLetter(true); });
    on(index_, QStringLiteral("Prev"), [this] { stepLetter(false); });
    on(index_, QStringLiteral("Command2"), [this] { letterClicked(QStringLiteral("Z")); });
    on(index_, QStringLiteral("Command3"), [this] { letterClicked(QStringLiteral("A")); });
    on(this, QStringLiteral("NextGenus"), [this] { stepGenus(true); });
    on(this, QStringLiteral("PrevGenus"), [this] { stepGenus(false); });
    on(this, QStringLiteral("NextYear"), [this] { stepYear(true); });
    on(this, QStringLiteral("PrevYear"), [this] { stepYear(false); });

    connect(list_, &QListView::clicked, this, guarded([this](const QModelIndex&) { clickLine(); }));
    connect(list_, &QListView::customContextMenuRequested, this,
            guarded([this](const QPoint&) { rightClickLine(); }));
    connect(specimens_, &QCheckBox::clicked, this, [this](bool on) {
        session().puShowSpmns = on;
        if (GardensPage* g = window_.gardensPage())
            g->setSpecimensTick(on);
        if (QWidget* options = window_.pageFrame()->widget(MainWindow::PgO))
            if (auto* box = options->findChild<QCheckBox*>(QStringLiteral("chkShowSpec"))) {
                const QSignalBlocker quiet(box);
                box->setChecked(on);
            }
    });
    connect(filtered_, &QCheckBox::clicked, this, guarded([this](bool ticked) {
                if (ticked)
                    return; // ticking by hand does nothing
                QWidget* filter = window_.pageFrame()->widget(MainWindow::PgF);
                for (const char* name : {"cmdCLRfilter", "cmdRefresh"})
                    if (auto* b =
                            filter ? filter->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr)
                        b->click();
            }));
}

void PlantsPage::setSpecimensTick(bool on)
{
    const QSignalBlocker quiet(specimens_);
    specimens_->setChecked(on);
}

void PlantsPage::setFiltered(bool on)
{
    const QSignalBlocker quiet(filtered_);
    filtered_->setChecked(on);
    filtered_->setEnabled(on);
    filtered_->setVisible(on);
}

void PlantsPage::setYearText(const QString& text)
{
    yearText_->setText(text);
}

void PlantsPage::setYearButtons(bool nextEnabled, bool prevEnabled)
{
    nextYear_->setEnabled(nextEnabled);
    prevYear_->setEnabled(prevEnabled);
}

void PlantsPage::calctotplts()
{
    if (session().hasData())
        index_->totalBox()->setText(QString::number(mainwindow::calctotplts(session().data())));
}

// --------------------------------------------------------------- listings

void PlantsPage::listed(bool click)
{
    model_->reload();
    selectRow(0);
    if (click)
        clickLine();
    window_.doptscount();
}

void PlantsPage::fillmyplts()
{
    Session& s = session();
    window_.myPLTS = mainwindow::fillmyplts(s, window_.listOptions, window_.nowshowing, s.grindx, s.areaindx);
    window_.LASTshowing = window_.nowshowing;
    window_.skippedcntP = window_.myPLTS.skipped;
    model_->reload();
    selectRow(0);
    if (window_.myPLTS.listed > 0)
        list_->setFocus();
    window_.doptscount();
    setFiltered(window_.listOptions.plantsFilterOn());
}

void PlantsPage::setalpha(bool bold, int pointSize, int blue)
{
    if (QPushButton* b = index_->buttonOf(window_.nowshowing))
        b->setStyleSheet(letterStyle(bold, pointSize, blue));
}

void PlantsPage::alphasoff()
{
    for (QPushButton* b : index_->findChildren<QPushButton*>())
        if (index_->buttonOf(b->objectName()) || b->objectName() == QLatin1String("cmdALLplants"))
            b->setStyleSheet(letterStyle(false, 8, 0));
}

void PlantsPage::letterClicked(const QString& letter)
{
    setalpha(false, 8, 0);
    window_.nowshowing = letter;
    window_.PFactivepage = QStringLiteral("PLANTS");
    setalpha(true, 10, 255);
    fillmyplts();
    window_.pageFrame()->setCurrentIndex(MainWindow::PgP);
    window_.setcolors();
    selectRow(0);
    clickLine();
}

void PlantsPage::allClicked()
{
    setalpha(false, 8, 0);
    window_.nowshowing = QString::fromLatin1(mainwindow::kShowAll);
    window_.PFactivepage = QStringLiteral("PLANTS");
    setalpha(true, 10, 255);
    fillmyplts();
    window_.pageFrame()->setCurrentIndex(MainWindow::PgP);
    window_.setcolors();
}

void PlantsPage::stepLetter(bool forward)
{
    if (const std::optional<QString> l = mainwindow::stepLetter(window_.nowshowing, forward ? 1 : -1))
        letterClicked(*l);
}

void PlantsPage::getnextalpha()
{
    setalpha(false, 8, 0);
    if (mainwindow::isLetterCode(window_.nowshowing))
        letterClicked(mainwindow::wrapLetter(window_.nowshowing, 1));
}

void PlantsPage::getprevalpha()
{
    setalpha(false, 8, 0);
    if (mainwindow::isLetterCode(window_.nowshowing))
        window_.nowshowing = mainwindow::wrapLetter(window_.nowshowing, -1);
    setalpha(true, 10, 255);
    fillmyplts();
    selectRow(int(window_.myPLTS.lines.size()) - 1);
    clickLine();
}

void PlantsPage::clickLastShowing()
{
    const QString last = window_.LASTshowing;
    if (last == QLatin1String(mainwindow::kShowAll)) {
        allClicked();
    } else if (mainwindow::isLetterCode(last)) {
        letterClicked(last);
    } else if (last == QLatin1String(mainwindow::kShowGenus)) {
        session().lstgenuscd = window_.lstStarGenuscd;
        window_.nowshowing = last;
        fillmyplts();
        window_.pageFrame()->setCurrentIndex(MainWindow::PgP);
        window_.setcolors();
    } else {
        letterClicked(QStringLiteral("A"));
    }
}

// --------------------------------------------------------------- the list

int PlantsPage::selectedRow() const
{
    return selectedListRow(*list_);
}

void PlantsPage::selectRow(int row)
{
    selectListRow(*list_, row);
}

std::optional<ListPick> PlantsPage::selectedLine() const
{
    return pickAt(window_.myPLTS.lines, selectedRow());
}

void PlantsPage::clickLine()
{
    Session& s = session();
    const int row = selectedRow();
    const auto clicked = window_.beginLineClick(window_.myPLTS.lines, row,
                                                [this](qint64 plantno) { window_.showExcluded(plantno); });
    if (!clicked)
        return;
    const ListLine line = *clicked;
    if (!s.puShowSpmns) {
        window_.armPlantToolbar();
    } else if (line.ref == 0) {
        showSpecimens(row);
        window_.armPlantToolbar();
    } else if (line.ref == s.initno) {
        addSpecimen();
        return;
    } else {
        window_.armSpecimenToolbar(line.ref, window_.editrecno);
    }
    list_->setFocus();
}

void PlantsPage::showSpecimens(int row)
{
    selectRow(putSpecimensUnder(row));
}

void PlantsPage::reshowSpecimens(int row)
{
    if (row >= 0 && row < window_.myPLTS.lines.size())
        putSpecimensUnder(row);
}

int PlantsPage::putSpecimensUnder(int row)
{
    Session& s = session();
    ListLines& lines = window_.myPLTS.lines;
    const ListLine plant = lines.at(row);
    mainwindow::SpecimenLinesRequest req;
    req.plantno = plant.plantno;
    req.page = mainwindow::pageOf(window_.nowshowing);
    req.choice = mainwindow::getgrandga(s, s.grindx, s.areaindx);
    const mainwindow::SpecimenLines sl = mainwindow::getsmns(s, window_.listOptions, req);
    window_.smns = sl.lines;
    window_.smCount = sl.count;
    window_.smCostPrice = sl.cost;
    window_.smSellPrice = sl.sell;
    ListLines under;
    for (const ListLine& l : sl.lines)
        under << ListLine{l.text, l.plantno, l.ref, 0, plant.orderRow, l.specimenno, false};
    const int at = mainwindow::showUnder(lines, row, under);
    model_->reload();
    return at;
}

void PlantsPage::addSpecimen()
{
    if (session().VQreadonly) {
        window_.prompter().notice(QStringLiteral("Cannot add. This database is read only"), kInformation,
                                  Icon::Question, 1000);
        return;
    }
    window_.addSpecimen();
}

template <ScreenContract C>
void PlantsPage::runCommand(const QString& command, const typename C::Args& args)
{
    if (window_.onCommand && window_.onCommand(command))
        return;
    window_.openChild<C>(QStringLiteral("XXXX"), args);
}

void PlantsPage::rightClickLine()
{
    Session& s = session();
    const std::optional<ListPick> line = selectedLine();
    if (!line || line->plantno == s.initno)
        return;
    if (MainWindow::makePlantCurrent(s, line->plantno) == 0) {
        window_.prompter().message(QStringLiteral("Record not found in PLANTS"), QStringLiteral("Warning"),
                                   Icon::Question);
        return;
    }
    const int choice = window_.shortMenu().showMenu({QStringLiteral("\\<Edit Profile"),
                                                     QStringLiteral("\\<Edit (ZK100S40)"),
                                                     QStringLiteral("\\<Google"),
                                                     QStringLiteral("\\<RHS"),
                                                     kMenuSeparator,
                                                     QStringLiteral("Show \\<main photo"),
                                                     QStringLiteral("\\<Add to Garden"),
                                                     QStringLiteral("D\\<uplicate"),
                                                     QStringLiteral("\\<Copy to another database"),
                                                     kMenuSeparator,
                                                     QStringLiteral("Print \\<Labels (Brother Printer)"),
                                                     QStringLiteral("\\<Print sheets of Labels"),
                                                     kMenuSeparator,
                                                     QStringLiteral("\\<Who has this"),
                                                     QStringLiteral("\\<Who sells this"),
                                                     kMenuSeparator,
                                                     QStringLiteral("\\<Go to favourite Web Page"),
                                                     QStringLiteral("\\<Add a favourite Web Page"),
                                                     kMenuSeparator,
                                                     QStringLiteral("Send by \\<email")});
    auto clickWindowButton = [this](const char* name) {
        if (auto* b = window_.findChild<QAbstractButton*>(QString::fromLatin1(name)))
            b->click();
    };
    switch (choice) {
    case 1:
        runCommand<PlantProfileContract>(QStringLiteral("mueditprofile ZK100S36"),
                                         {QStringLiteral("ZK037S01")});
        break;
    case 2:
        runCommand<OneLineEditContract>(QStringLiteral("mueditprofile ZK100S40"));
        break;
    case 3:
        runCommand<WebPhotoSearchContract>(QStringLiteral("mugoogle"), {QStringLiteral("MY")});
        break;
    case 4:
        runCommand<RhsFinderContract>(QStringLiteral("murhs"));
        break;
    case 6:
        clickWindowButton("showMAINpic");
        break;
    case 7:
        window_.muaddtogarden();
        break;
    case 8:
        clickWindowButton("cmdDuplicate");
        break;
    case 9:
        // The window's "Copy THIS plant" copies the plant in hand, which this line now is.
        clickWindowButton("COPYaPlant");
        break;
    case 11:
        runCommand<BrotherLabelContract>(QStringLiteral("mubrother"));
        break;
    case 12:
        // The command itself refuses a list without plant lines.
        runCommand<LabelSheetsContract>(QStringLiteral("muprintlabels"));
        break;
    case 14:
        runCommand<GrowersContract>(QStringLiteral("muwhohas"), {QStringLiteral("G")});
        break;
    case 15:
        runCommand<GrowersContract>(QStringLiteral("muwhosells"));
        break;
    case 17: {
        const QString address = s.plant(QStringLiteral("webaddr")).toString().trimmed();
        if (address.isEmpty())
            break;
        DesktopLinkOpener desktop;
        LinkOpener& links =
            window_.services().links ? *window_.services().links : static_cast<LinkOpener&>(desktop);
        const LinkResult r = openLink(links, address);
        if (!r.opened && !r.error.isEmpty())
            window_.prompter().message(r.error, QStringLiteral("Warning"), Icon::Exclamation);
        break;
    }
    case 18:
        clickWindowButton("plusWebAddr");
        break;
    case 20:
        clickWindowButton("cmdSEND");
        break;
    default:
        break;
    }
}

void PlantsPage::stepPlant(bool forward)
{
    Session& s = session();
    const ListLines& lines = window_.myPLTS.lines;
    const int n = int(lines.size());
    if (n == 0)
        return;
    const int row = std::clamp(selectedRow(), 0, n - 1);
    if (lines.at(row).plantno == s.initno) {
        forward ? getnextalpha() : getprevalpha();
        return;
    }
    auto plantLine = [&](int i) { return lines.at(i).ref == 0 && lines.at(i).plantno != s.initno; };
    if (forward) {
        for (int i = row + 1; i < n; ++i)
            if (plantLine(i)) {
                selectRow(i);
                clickLine();
                return;
            }
        getnextalpha();
        return;
    }
    const qint64 current = lines.at(row).plantno;
    for (int i = row - 1; i >= 0; --i)
        if (plantLine(i) && lines.at(i).plantno != current) {
            selectRow(i);
            clickLine();
            return;
        }
    getprevalpha();
}

// ---------------------------------------------------------- genus stepping

void PlantsPage::stepGenus(bool next)
{
    Session& s = session();
    const db::Database& db = s.data();
    struct Genus {
        qint64 recno = 0;
        qint64 genuscd = 0;
        QString genus;
    };
    auto one = [&db](const QString& where, const QString& order,
                     const QVariantList& params) -> std::optional<Genus> {
        const QVector<QVariantList> rows =
            db.rows(QStringLiteral(
                        "SELECT recno, genuscd, genus FROM gendata WHERE deleted = 0 %1 ORDER BY %2 LIMIT 1")
                        .arg(where, order),
                    params);
        if (rows.isEmpty())
            return std::nullopt;
        return Genus{rows[0][0].toLongLong(), rows[0][1].toLongLong(), rows[0][2].toString()};
    };
    const QString ascending = QStringLiteral("mupper(genus), recno");
    const QString descending = QStringLiteral("mupper(genus) DESC, recno DESC");
    const QString end = next ? ascending : descending;

    std::optional<Genus> current;
    if (s.lstgenuscd != 0)
        current = one(QStringLiteral("AND genuscd = ?"), ascending, {s.lstgenuscd});
    if (!current) {
        current = one(QString(), end, {});
        if (!current)
            return;
        if (s.lstgenuscd == 0)
            s.lstgenuscd = current->genuscd;
    }
    const QString key = current->genus.toUpper();
    const std::optional<Genus> to =
        next ? one(QStringLiteral("AND (mupper(genus) > ? OR (mupper(genus) = ? AND recno > ?))"), ascending,
                   {key, key, current->recno})
             : one(QStringLiteral("AND (mupper(genus) < ? OR (mupper(genus) = ? AND recno < ?))"), descending,
                   {key, key, current->recno});
    if (!to) {
        window_.prompter().message(next ? QStringLiteral("Last Genus is already displayed")
                                        : QStringLiteral("First Genus is already displayed"),
                                   QStringLiteral("Information.."), Icon::Question);
    } else {
        s.lstgenuscd = to->genuscd;
        window_.lstStarGenuscd = to->genuscd;
        s.setPlant(QStringLiteral("genuscd"), to->genuscd);
        s.setPlant(QStringLiteral("genus"), to->genus);
        if (!to->genus.trimmed().isEmpty()) {
            window_.nowshowing = QString::fromLatin1(mainwindow::kShowGenus);
            fillmyplts();
        }
    }
    window_.setcolors();
    window_.doptscount();
    model_->reload();
}

// ------------------------------------------------------------ season years

void PlantsPage::stepYear(bool newer)
{
    GardensPage* g = window_.gardensPage();
    // The last listing follows the new year with its specimen lines.
    if (g && g->stepYear(newer))
        clickLastShowing();
}

} // namespace mb
