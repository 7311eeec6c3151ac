#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <optional>
#include <vector>

namespace mb {

// Files of a database folder and of the program folder.
inline constexpr char kDataFileName[] = "marrowby.sqlite";
inline constexpr char kSystemFileName[] = "system.sqlite";

// The maker's support address that error reports and missing-data notices name.
inline constexpr char kSupportWebAddress[] = "https://www.marrowby.org/support";

// "No record" sentinels in force once a database is open; before that a
// session carries the shorter start values (999999999 and "x").
inline constexpr qint64 kInitNo = 99999999999LL;
inline constexpr qint64 kInitNoAtStart = 999999999LL;
inline constexpr char kInitChar[] = "xxxxxxxxxxxxxx";
inline constexpr char kInitCharAtStart[] = "x";

// Turns developer mode (hollisfernguy) on when set to 1: the mode in which the
// installation's shared help texts and tutorials are created and edited. It is
// an explicit setting of the machine, never inferred from a user's name.
inline constexpr char kDeveloperVariable[] = "MARROWBY_DEVELOPER";

// Message-box icons of the system.
inline constexpr int kIconStop = 16;
inline constexpr int kIconQuestion = 32;
inline constexpr int kIconWarning = 48;
inline constexpr int kIconInformation = 64;

// One row of a pick list: the shown text, the record's key, further columns.
struct PickRow {
    QString text;
    QVariant key;
    QVariantList more; // columns 3 and on
};
using PickList = QVector<PickRow>;

// One row of the open-forms list.
struct OpenForm {
    QString name;
    bool changesPending = false;
    QObject* screen = nullptr;
};

// A message the opening left for the prompter to show once the frame is up.
struct Notice {
    QString text;
    QString title;
    int icon = kIconInformation;
};

// The session is made of four parts, each a type of its own, by what it is
// and who writes it, and holds the flow state in hand:
// - HostContext and DatabaseContext are the program context, read-mostly
//   (the runs marked [context]): the folders, the user, the preferences and
//   the host's settings, the session's date, the name errors are logged
//   under; then the open database's sentinels and state. Written at start
//   (programs/, mainwindow's start, loadUserPreferences), by plantdata's
//   opening of a database and by the frame. A screens/ file outside the
//   frame writes one only where the list below allows it, which
//   cmake/LayerCheck.cmake checks at configure.
// - RunState: the frame's open-forms list, the screen in front, the error
//   trap, the resize hints and the tutorial in progress, written by the
//   frame (the main windows end a tutorial as they close); and the master
//   and plant toolbar state for the run, written by plantdata's openMaster
//   and commands/PlantToolbar.
// - PickLists: the lists and the rows chosen in them. Filled by plantdata's
//   list builders (photostore's for the drives); read by row and key through
//   frame/PickKeys.h; a row is chosen by the screen that shows the list.
// - FlowState: what the main windows share with the screens they open: the
//   place, photo and plant in hand. Not a part of the session but of the
//   main window's state (mainwindow/WindowState, specimenwindow's
//   WindowState), which owns one, starts it from what the session had in
//   hand and binds it into the session while it lives; everyone reaches it
//   through flow(). Written by the main windows, the screens they open and
//   the cores those call. While no window has bound one, the session's own
//   is in hand. What one window alone reads (the last genus) lives in its
//   WindowState; what one screen keeps for itself over its openings (the
//   growers screen's Direct Edit Mode, the culture set's hiding of groups)
//   stays with that screen's factory.
// No part is a register for handing values from screen to screen: that is
// the contracts' work, and the quit chain is each screen's own, handed to its
// caller as it closes.
// Opening a database (loadSessionVariables) puts DatabaseContext, the
// program's pick lists and the flow state in hand back to the values given
// here; HostContext, RunState and the host's pick lists (drives, masters)
// stay. The programs open their database before the main window is made,
// and the window's flow starts from the reset one.
//
// Screens outside the frame that write a program-context field, and why:
// [context writers]
//   mainwindow/screens/OptionsPage.cpp: ShowDIV ShowAGM ShowPBR ShowSYMBOL -- the user sets them here
//   mainwindow/screens/OptionsPage.cpp: ShowEQUAL tradebit1 tradebit2 pufullname -- the user sets them here
//   mainwindow/screens/OptionsPage.cpp: puShowS6970 puClickTwice puAddPref puShrinkDock -- likewise
//   mainwindow/screens/MainWindow.cpp: ShowDIV ShowAGM ShowPBR ShowSYMBOL -- put back as the window closes
//   mainwindow/screens/MainWindow.cpp: tradebit1 tradebit2 -- put back as the window closes
//   mainwindow/screens/MainWindow.cpp: pShowBalloons -- the window's balloon switch
//   mainwindow/screens/MainWindow.cpp: puAddPref -- the adding-method menu sets the preference
//   webprojects/screens/PageComposerScreen.cpp: pShowBalloons -- the screen's balloon switch
//   specimenwindow/screens/ViewChoice.cpp: pufullname -- the window's choice of full or short names
// [end context writers]

// What the menu host provides before a program starts, and the name the
// program logs under. The values here are the defaults of a host that has
// set nothing.
struct HostContext {
    // The folders, the user and the languages. [context]
    QString fipath; // database folder, ends with a separator
    QString datefmt = QStringLiteral("dd/MM/yyyy");
    int puUsercd = 1;        // user number; selects the userpref row
    bool PA_altlang = false; // texts in the user's other language
    int oflag = 0;           // flag numbers of the other language and English
    int eflag = 0;
    QString puUserGuid = QStringLiteral("R"); // R on-line guide, L local copy
    QString ugrempath;                        // base address of the on-line guide
    QString uglocpath;                        // folder of the local guide
    QString uomsystem = QStringLiteral("M");  // I imperial, M metric
    QString hemisphere = QStringLiteral("N"); // N northern, S southern

    // Scheme and host of the outside sites the web searches address; empty
    // for the program's own (gardens/WebSearch.h). [context]
    QString searchbase;
    QString rhssecurebase;
    QString rhsbase;
    QString bbcbase;

    // Plant-name display switches. [context]
    bool ShowDIV = true;
    bool ShowAGM = true;
    bool ShowPBR = true;
    bool ShowSYMBOL = true;
    bool ShowEQUAL = false;
    QString tradebit1 = QStringLiteral(" '"); // " (='" while ShowEQUAL is on
    QString tradebit2 = QStringLiteral("'");  // "')" while ShowEQUAL is on
    bool pufullname = true;

    // Main-window preferences (from userpref). [context]
    bool puShowS6970 = true; // a line click opens the pop-up toolbar
    bool puShowSpmns = true; // a plant click lists its specimens
    bool puClickTwice = false;
    int puAddPref = 1; // 1 full entry, 2 from the master, 3 one line
    bool puShrinkDock = false;

    // Fonts, colours and window memory. [context]
    int pufontsize = 0; // 0 leaves sizes alone
    QString puuserfont;
    bool pufontbold = false;
    bool pudocolors = false;
    bool pucanusefiles = true;
    bool useresize = true;
    bool pShowBalloons = true;
    bool usepredict = true;
    bool windowshade = false;
    QStringList mths = {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};

    // The host's switches, folders and release. [context]
    bool puDoShutCode = false;
    bool putraceformlogs = false;
    QString sysissue;                          // "KQ" names the host window MAINFRM4
    QString vendrelcode = QStringLiteral("I"); // I gardens, P gardens Pro, B bonsai
    QString progspath;                         // programs folder
    QString stpath;                            // the host's start path
    bool puShowflag = true;
    QString puVersText;
    QString photodrive;
    bool hollisfernguy = false;     // developer mode, from kDeveloperVariable
    bool devmode = false;           // developer trace of plant records
    bool wwfamilies = true;         // plant families in use: the rename screen shows them
    std::optional<bool> puShowBoth; // help shows both languages; unset: the host has not said

    // Defaults that loadSessionVariables gives only when the host has not defined logpots;
    // empty means the host left the variable undefined. [context]
    std::optional<bool> logpots;
    std::optional<bool> picdupwarn;
    std::optional<QString> pictaker;
    std::optional<QString> sebit1;
    std::optional<QString> sebit2;
    std::optional<QString> strtfolder;
    QDate today = QDate::currentDate();

    // The name errors are logged under (the bare program name until the
    // data-format check, then name/release), and the shutdown screen's
    // text, which nothing sets. [context]
    QString progname;
    QString mesage;
};

// The open database's part of the program context, set by plantdata's
// opening. Row numbers of pick lists (grindx, maingrx, ...) count from 1,
// as the lists' callers do; 0 stands for "not chosen".
struct DatabaseContext {
    // Sentinels and database state. [context]
    qint64 initno = kInitNoAtStart;
    QString initchar = QString::fromLatin1(kInitCharAtStart);
    bool VQreadonly = false;
    bool FieldPIC = false;    // picheads has stored pictures (strpic)
    bool hasSSPindx = false;  // plants has the subspecies tag
    bool filemissing = false; // an optional table is missing
    bool newfiles = false;
    int dbversion = 6;
    QString DEFDIR43; // start folder, no closing separator
    QString src;      // copy of fipath
    QString drvletter = QStringLiteral("c");

    // Every field of the main grconfig record, by field name (lower case).
    QVariantMap config;

    // Messages the opening left for the prompter, oldest first.
    QVector<Notice> notices;
};

// The frame's run state, and the master's and the plant toolbar's for the run.
struct RunState {
    // The frame's. [frame]
    QVector<OpenForm> pfrms;        // row 1 is the host's window
    QObject* objThisform = nullptr; // the screen in front
    bool ERRtrapd = false;
    bool puNagger = false; // first-time resize hint
    int puNagCount = 0;    // hints shown in this run, at most 3
    bool tutison = false;  // a tutorial is running
    int tutorno = 0;
    QString tutorde;
    int stepno = 0;
    QString olangname; // the alternative language's name, set when a tutorial is primed
    // The folder procedure announced to the error handler while it runs
    // (ErrorHandler::tryFolder), blank otherwise.
    QString callcode = QString(10, QLatin1Char(' '));

    // The master open (plantdata's openMaster and closeMaster) and the plant
    // toolbar's state for the run (commands/PlantToolbar).
    bool puShrink70 = false; // the plant toolbar opens shrunk (not saved)
    QString puDunLst70;      // the plant toolbar's Do Last code (not saved)
    bool puMasterOpen = false;
};

// The pick lists and the rows chosen in them.
struct PickLists {
    // The host's. [pick lists]
    PickList drvs; // drives
    PickList mdbs; // known master databases

    // The program's.
    PickList gr{PickRow{{}, false, {}}};
    PickList area{PickRow{{}, false, {}}};
    PickList plts{PickRow{{}, false, {}}};
    PickList grps;
    PickList ownr;
    PickList pths{PickRow{{}, false, {}}};
    PickList fils{PickRow{}};
    PickList ftyp;
    PickList pused;
    PickList pics;
    PickList ssp;
    PickList picset;
    PickList tlkset;
    PickList spcy;
    PickList supp;
    PickList photogs; // photographers, for screens that keep none of their own
    PickList locns;   // photo-shoot locations, likewise
    PickList lins;
    PickList divs;
    PickList gcnds;
    PickList cnds;
    PickList prfs{PickRow{{}, false, {}}};
    int grindx = 1;
    int areaindx = 1;
    int maingrx = 1;
    int ngrindx = 0;
    int grpsindx = 0;
    int mainftypx = 0;
    int ftypx = 0;
    int vwmode = 0;
    int fmthindx = 0;
    int tmthindx = 0;
};

// What the main windows share with the screens they open. Each main window's
// state owns one and binds it into the session (Session::flow()).
struct FlowState {
    // The place and photo in hand.
    qint64 grno = 0;
    qint64 gnareacd = 0;
    qint64 picno = 0;

    // Every field of the current plants record, by field name (lower case).
    // Plant variables such as collector, agm or heighttxt live here only, so
    // each name is one variable.
    QVariantMap plantFields;
};

// One running program's state: its four parts, the flow state in hand and
// the open databases.
// Created at start, passed by reference.
class Session : public HostContext, public DatabaseContext, public RunState, public PickLists {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The flow state in hand: the one the main window's state bound, else
    // the session's own. A session that no main window has bound (a program
    // without one, a core or a screen tested alone) works on its own, so a
    // reader never finds a flow state that has gone.
    FlowState& flow() { return flows_.empty() ? ownFlow_ : *flows_.back(); }
    const FlowState& flow() const { return flows_.empty() ? ownFlow_ : *flows_.back(); }
    // A window state binds its flow state as it is made and unbinds it as it
    // goes; the one bound before it is then in hand again, whatever order two
    // windows go in.
    void bindFlow(FlowState* flow);
    void unbindFlow(FlowState* flow);

    // What opening a database does first: DatabaseContext, the program's
    // pick lists and the flow state in hand go back to their start values;
    // the host's context and lists and the run state stay.
    void resetForOpening();

    // The user's database (database folder) and the program folder's database.
    // Both throw DbError when the database is not open.
    const db::Database& data() const;
    const db::Database& system() const;
    bool hasData() const { return data_ != nullptr; }
    bool hasSystem() const { return system_ != nullptr; }
    void setData(std::unique_ptr<db::Database> db) { data_ = std::move(db); }
    void setSystem(std::unique_ptr<db::Database> db) { system_ = std::move(db); }
    void closeDatabases();

    // Session fields, by field name without regard to case; an unknown name
    // gives an invalid QVariant.
    QVariant plant(const QString& field) const;
    void setPlant(const QString& field, const QVariant& value);
    QVariant configValue(const QString& field) const;
    void setConfigValue(const QString& field, const QVariant& value);
    // The user's words for the two place levels.
    QString param1() const { return configValue(QStringLiteral("param1")).toString(); }
    QString param2() const { return configValue(QStringLiteral("param2")).toString(); }

    // True when a list key stands for no record (the current initno or initchar).
    bool isNoRecord(const QVariant& key) const;

    // Name of row 1 of pfrms: "MAINFRM4" for issue code KQ, else "MAINFORM".
    QString hostWindowName() const;

private:
    std::unique_ptr<db::Database> data_;
    std::unique_ptr<db::Database> system_;
    FlowState ownFlow_;
    std::vector<FlowState*> flows_; // bound, oldest first
};

// A window state's hold on the session's flow: binds `flow` while it lives.
// Declared right after the flow state it binds, it binds before the members
// after it are made and unbinds before that flow state goes.
class FlowBinding {
public:
    FlowBinding(Session& s, FlowState& flow) : s_(s), flow_(flow) { s_.bindFlow(&flow_); }
    ~FlowBinding() { s_.unbindFlow(&flow_); }
    FlowBinding(const FlowBinding&) = delete;
    FlowBinding& operator=(const FlowBinding&) = delete;

private:
    Session& s_;
    FlowState& flow_;
};

// Sets developer mode from kDeveloperVariable, then the host's preference
// variables from the program folder's userpref row of puUsercd (not simply the
// table's first row). Gives false, changing no preference, when there is no
// program database or the user has no row.
bool loadUserPreferences(Session& s);

} // namespace mb
