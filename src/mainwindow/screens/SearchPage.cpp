#include "mainwindow/screens/SearchPage.h"

#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "mainwindow/ListPreferences.h"
#include "mainwindow/PlantsList.h"
#include "mainwindow/screens/MainWindow.h"
#include "mainwindow/screens/PlantsPage.h"
#include "plantdata/PlantLists.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/Prompter.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QStringBuilder>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace mb {

namespace {

constexpr char kModeProperty[] = "matchMode";

// The name a number or accession row shows: with colour, short form, no
// type, division, marks or symbols.
plantdata::NameSwitches lookupSwitches()
{
    plantdata::NameSwitches sw;
    sw.colour = true;
    return sw;
}

void sortOnKey(MatchRows& rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MatchRow& a, const MatchRow& b) { return a.key < b.key; });
}

QLabel* heading(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

MatchRows lookupGenera(const db::Database& db, const QString& key)
{
    MatchRows rows;
    if (key.isEmpty())
        return rows;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, genus FROM gendata WHERE mupper(genus) >= ? AND "
                                  "mupper(genus) < ? AND deleted = 0 ORDER BY mupper(genus), recno"));
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    QSet<QString> seen;
    while (st.next()) {
        const QString name = st.text(1).trimmed();
        if (seen.contains(name))
            continue;
        seen.insert(name);
        rows.append(MatchRow{name, st.integer(0), name});
    }
    return rows;
}

MatchRows lookupCommonNames(const db::Database& db, const QString& key)
{
    MatchRows rows;
    if (key.isEmpty())
        return rows;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, comname, genus FROM plants WHERE mupper(comname) >= ? "
                                  "AND mupper(comname) < ? AND deleted = 0"));
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    QSet<QString> seen;
    while (st.next()) {
        const QString name = st.text(1).trimmed();
        const QString genus = st.text(2).trimmed();
        const QString shown =
            genus.isEmpty() ? name : name % QLatin1String(" (in ") % genus % QLatin1Char(')');
        if (seen.contains(shown))
            continue;
        seen.insert(shown);
        rows.append(MatchRow{shown, st.integer(0), name % QLatin1Char(' ') % genus});
    }
    sortOnKey(rows);
    return rows;
}

MatchRows lookupAccessions(const Session& s, const QString& key)
{
    MatchRows rows;
    if (key.isEmpty())
        return rows;
    const db::Database& db = s.data();
    db::Statement st = db.prepare(
        QStringLiteral(
            "SELECT p.recno, s.gardref, %1 FROM specimen s JOIN plants p ON p.plantno = s.plantno "
            "AND p.deleted = 0 WHERE mupper(s.gardref) >= ? AND mupper(s.gardref) < ? AND s.deleted = 0")
            .arg(plantdata::plantNameColumns(db)));
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    std::optional<plantdata::SubspeciesTypes> types;
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    while (st.next()) {
        if (!types)
            types = plantdata::SubspeciesTypes::load(db);
        const QString gardref = st.text(1).trimmed();
        const QString name =
            plantdata::getPlname(plantdata::plantNamePartsAt(st, 2), lookupSwitches(), prefs, *types);
        rows.append(
            MatchRow{gardref % QLatin1String("  ") % name.trimmed(), st.integer(0), text::foldKey(gardref)});
    }
    sortOnKey(rows);
    return rows;
}

MatchRows lookupPlantNumber(const Session& s, qint64 plantno)
{
    MatchRows rows;
    const db::Database& db = s.data();
    db::Statement st =
        db.prepare(QStringLiteral("SELECT p.recno, %1 FROM plants p WHERE p.plantno = ? AND p.deleted = 0 "
                                  "ORDER BY p.recno")
                       .arg(plantdata::plantNameColumns(db)));
    st.bind(1, plantno);
    std::optional<plantdata::SubspeciesTypes> types;
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    while (st.next()) {
        if (!types)
            types = plantdata::SubspeciesTypes::load(db);
        const QString name =
            plantdata::getPlname(plantdata::plantNamePartsAt(st, 1), lookupSwitches(), prefs, *types);
        const QString shown =
            QString::number(plantno).rightJustified(7, QLatin1Char(' ')) % QLatin1Char(' ') % name.trimmed();
        rows.append(MatchRow{shown, st.integer(0), shown});
    }
    return rows;
}

SearchPage::SearchPage(MainWindow& window, QWidget* parent) : QWidget(parent), window_(window)
{
    auto* top = new QVBoxLayout(this);
    top->addWidget(heading(this, QStringLiteral("Search for plants")));
    auto* grid = new QGridLayout;
    top->addLayout(grid);
    int row = 0;
    auto place = [&](QLineEdit* box, const QString& label) {
        auto* l = new QLabel(label, this);
        l->setBuddy(box);
        grid->addWidget(l, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    };
    genus_ = addBox("Abrname", QStringLiteral("Genus"), kMatchSearchGenus);
    place(genus_, QStringLiteral("Genus"));
    species_ = addBox("TS", QStringLiteral("Species"), kMatchSearchSpecies);
    place(species_, QStringLiteral("Species"));
    cultivar_ = addBox("TC", QStringLiteral("Cultivar"), kMatchSearchCultivar);
    place(cultivar_, QStringLiteral("Cultivar"));
    common_ = addBox("COMN", QStringLiteral("Common"), kMatchSearchCommon);
    place(common_, QStringLiteral("Common"));
    plantno_ = addBox("PlantNum", QStringLiteral("Plantno"), kMatchSearchPlantno);
    plantno_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,7}")), plantno_));
    place(plantno_, QStringLiteral("Plantno"));
    accession_ = addBox("Accession", QStringLiteral("Specimen Accession No. "), kMatchSearchAccession);
    place(accession_, QStringLiteral("Specimen Accession No. "));

    top->addWidget(heading(this, QStringLiteral("Search Within")));
    within_ = new QLineEdit(this);
    within_->setObjectName(QStringLiteral("WithinTxt"));
    auto* og2 = new QGroupBox(this);
    og2->setObjectName(QStringLiteral("OG2"));
    auto* og2Layout = new QHBoxLayout(og2);
    scope_ = new QButtonGroup(og2);
    const QString scopes[] = {QStringLiteral("Database"), QStringLiteral("Genus")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(scopes[i], og2);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        scope_->addButton(option, i + 1);
        og2Layout->addWidget(option);
    }
    scope_->button(1)->setChecked(true);
    auto* go = new QPushButton(QStringLiteral("Go"), this);
    go->setObjectName(QStringLiteral("cmdGoWithin"));
    go->setAutoDefault(false);
    connect(go, &QPushButton::clicked, this, guarded([this] { searchWithin(); }));
    auto* withinRow = new QHBoxLayout;
    withinRow->addWidget(within_, 1);
    withinRow->addWidget(og2);
    withinRow->addWidget(go);
    top->addLayout(withinRow);
    top->addStretch(1);

    connect(&matchList(), &MatchList::picked, this,
            guarded([this](const QString& mode, int r) { pick(mode, r); }));
}

QLineEdit* SearchPage::addBox(const char* name, const QString& label, const char* mode)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(label.trimmed());
    box->setProperty(kModeProperty, QString::fromLatin1(mode));
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, guarded([this, box](const QString&) { lookup(box); }));
    return box;
}

QString SearchPage::modeOf(const QLineEdit* box) const
{
    return box->property(kModeProperty).toString();
}

MatchList& SearchPage::matchList() const
{
    return MatchList::of(&window_);
}

void SearchPage::lookup(QLineEdit* box)
{
    MainWindow& w = window_;
    Session& s = w.session();
    MatchList& list = matchList();
    const QString mode = modeOf(box);
    w.ctrlInUse = mode;

    // A blank typed after a name picks the first match, in the boxes of whole words.
    if (box == genus_ || box == species_ || box == common_) {
        const QString upto = box->text().left(box->cursorPosition());
        if (!upto.isEmpty() && upto.endsWith(QLatin1Char(' ')) && !upto.trimmed().isEmpty() &&
            list.isVisible() && list.mode() == mode && !list.rows().isEmpty()) {
            list.pick(0);
            return;
        }
    }

    const QString key = matchKey(box->text());
    MatchRows rows;
    if (box == plantno_) {
        bool ok = false;
        const qint64 number = key.toLongLong(&ok);
        if (ok)
            rows = lookupPlantNumber(s, number);
    } else if (key.size() >= kMatchMinLength) {
        const db::Database& db = s.data();
        if (box == genus_)
            rows = lookupGenera(db, key);
        else if (box == species_)
            rows = lookupSpecies(db, key, MatchSource::Mine);
        else if (box == cultivar_)
            rows = lookupCultivars(db, key, MatchSource::Mine, s.hasSSPindx);
        else if (box == common_)
            rows = lookupCommonNames(db, key);
        else if (box == accession_)
            rows = lookupAccessions(s, key);
    }
    const bool found = !rows.isEmpty();
    list.setRows(mode, std::move(rows));
    if (found)
        list.showAt(box, false, box == genus_ ? 150 : 300);
    else
        list.hide();
}

bool SearchPage::eventFilter(QObject* watched, QEvent* e)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && e->type() == QEvent::Leave) {
        MatchList& list = matchList();
        if (list.isVisible())
            list.setFocus(Qt::MouseFocusReason);
    } else if (box == genus_ && e->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    return QWidget::eventFilter(watched, e);
}

void SearchPage::pick(const QString& mode, int row)
{
    MatchList& list = matchList();
    if (row < 0 || row >= list.rows().size())
        return;
    const qint64 recno = list.rows().at(row).recno;
    if (mode == QLatin1String(kMatchSearchGenus)) {
        genus_->clear();
        pickGenus(recno);
    } else if (mode == QLatin1String(kMatchSearchSpecies)) {
        species_->clear();
        pickSpecies(recno);
    } else if (mode == QLatin1String(kMatchSearchCultivar)) {
        cultivar_->clear();
        pickPlant(recno, QLatin1String(mainwindow::kShowCultivar));
    } else if (mode == QLatin1String(kMatchSearchPlantno)) {
        plantno_->clear();
        pickPlant(recno, QLatin1String(mainwindow::kShowCultivar));
    } else if (mode == QLatin1String(kMatchSearchAccession)) {
        accession_->clear();
        pickPlant(recno, QLatin1String(mainwindow::kShowCultivar));
    } else if (mode == QLatin1String(kMatchSearchCommon)) {
        common_->clear();
        pickPlant(recno, QLatin1String(mainwindow::kShowCommon));
    } else {
        return; // another page's mode
    }
    window_.setcolors();
    list.hide();
}

void SearchPage::showPlantsPage()
{
    // Shown, not clicked: the tab's relisting of the last listing does not run.
    window_.pageFrame()->setCurrentIndex(MainWindow::PgP);
    window_.setcolors();
}

void SearchPage::pickGenus(qint64 recno)
{
    MainWindow& w = window_;
    Session& s = w.session();
    db::Statement st = s.data().prepare(QStringLiteral("SELECT genus, genuscd FROM gendata WHERE recno = ?"));
    st.bind(1, recno);
    if (!st.next())
        return;
    const qint64 genuscd = st.integer(1);
    w.serchrecno = recno;
    s.setPlant(QStringLiteral("genus"), st.text(0));
    s.setPlant(QStringLiteral("genuscd"), genuscd);
    s.lstgenuscd = genuscd;
    w.lstStarGenuscd = genuscd;

    showPlantsPage();
    PlantsPage* plants = w.plantsPage();
    if (plants)
        plants->setalpha(false, 8, 0);
    w.nowshowing = QLatin1String(mainwindow::kShowGenus);
    if (plants) {
        plants->setalpha(true, 10, 255);
        plants->fillmyplts();
    }
    warnAboutFilters();
}

void SearchPage::warnAboutFilters()
{
    const mainwindow::FilterFlags& f = window_.listOptions.prefs.filters;
    QString view;
    if (f.removedP)
        view = QStringLiteral("Show a list of plants which were removed");
    else if (f.deadP)
        view = QStringLiteral("Show a list of plants which have perished");
    else if (f.noSmnsP)
        view = QStringLiteral("Show a list of plants which do not have Specimens");
    if (view.isEmpty() && !f.pthisGP)
        return;
    matchList().hide();
    const QString garden = QStringLiteral("\"Show only plants which are in the selected garden\"");
    QString text = QStringLiteral("WARNING:  Search results may be limited by FILTER(S)\n\n");
    if (!view.isEmpty()) {
        text += QLatin1Char('"') % view % QLatin1Char('"');
        if (f.pthisGP)
            text += QLatin1String("\n\nThis filter is ALSO active:\n") % garden;
    } else {
        text += QLatin1String("This filter is active:\n") % garden;
    }
    window_.prompter().message(text, QStringLiteral("Warning"), Icon::Question);
}

namespace {

// Lines of the Plants list from a plant order, as the window writes them.
mainwindow::ListLines linesOf(const plantdata::PlantOrder& order, bool photoInfo)
{
    mainwindow::ListLines lines;
    const QVector<plantdata::PlantOrderRow>& rows = order.rows();
    lines.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const plantdata::PlantOrderRow& r = rows.at(i);
        QString text = r.plname.trimmed();
        if (photoInfo)
            text += mainwindow::photoNote(r.lhaslpics, r.lhaswpics);
        lines.append(mainwindow::ListLine{text, r.plantno, 0, 0, i + 1, 0, false});
    }
    return lines;
}

// The plants of one genus that `accept` keeps, named by the window's switches; no filter.
mainwindow::PlantsList plantsOfGenus(MainWindow& w, qint64 genuscd,
                                     const std::function<bool(const plantdata::PlantNameParts&)>& accept)
{
    Session& s = w.session();
    plantdata::PlantListQuery q;
    q.kind = plantdata::PlantListQuery::Kind::Genus;
    q.genuscd = genuscd;
    q.switches = mainwindow::listSwitches(s, w.listOptions.prefs);
    q.photoKinds = true;
    mainwindow::PlantsList out = mainwindow::emptyPlantsList(s);
    out.showing = w.myPLTS.showing;
    out.plorder = plantdata::listPlants(s.data(), q, plantdata::NamePreferences::from(s),
                                        plantdata::SubspeciesTypes::load(s.data()), accept);
    if (!out.plorder.isEmpty()) {
        out.lines = linesOf(out.plorder, w.listOptions.prefs.showPicInfo);
        out.listed = int(out.lines.size());
    }
    return out;
}

} // namespace

void SearchPage::pickSpecies(qint64 recno)
{
    MainWindow& w = window_;
    Session& s = w.session();
    db::Statement st =
        s.data().prepare(QStringLiteral("SELECT genuscd, speciescd FROM specdata WHERE recno = ?"));
    st.bind(1, recno);
    if (!st.next())
        return;
    const qint64 genuscd = st.integer(0);
    const qint64 speciescd = st.integer(1);
    s.lstgenuscd = genuscd;
    s.setPlant(QStringLiteral("genuscd"), genuscd);
    s.setPlant(QStringLiteral("speciescd"), speciescd);

    showPlantsPage();
    w.myPLTS = plantsOfGenus(w, genuscd, [&](const plantdata::PlantNameParts& p) {
        return p.genuscd == genuscd && p.speciescd == speciescd;
    });
    w.nowshowing = QLatin1String(mainwindow::kShowGenus);
    if (w.hooks().plantsFilled)
        w.hooks().plantsFilled(true);
    w.doptscount();
}

void SearchPage::pickPlant(qint64 recno, const QString& nowshowing)
{
    MainWindow& w = window_;
    Session& s = w.session();
    db::Statement st = s.data().prepare(
        QStringLiteral("SELECT plantno, genuscd FROM plants WHERE recno = ? AND deleted = 0"));
    st.bind(1, recno);
    if (!st.next())
        return;
    const qint64 plantno = st.integer(0);
    const qint64 genuscd = st.integer(1);
    s.lstgenuscd = genuscd;

    showPlantsPage();
    w.myPLTS =
        plantsOfGenus(w, genuscd, [&](const plantdata::PlantNameParts& p) { return p.plantno == plantno; });
    if (PlantsPage* plants = w.plantsPage())
        plants->alphasoff();
    w.nowshowing = nowshowing;
    if (w.hooks().plantsFilled)
        w.hooks().plantsFilled(true);
    w.doptscount();
}

void SearchPage::searchWithin()
{
    showPlantsPage();
    window_.fillwithin();
    window_.setcolors();
}

} // namespace mb
