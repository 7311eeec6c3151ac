/*
 * Checks the state that the program's windows share and the rules for reading it. A Session owns
 * the program and user databases, the pick lists, the preferences and a flow state that a
 * FlowBinding can replace for a while. Opening a database resets part of this and leaves the rest,
 * so the tests pin down which is which. The no-record values initno and initchar change during a
 * run, and the pick key functions compare against the values then in force. The last tests cover
 * loading a user's preferences and the single read-only check made before changes.
 */
#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/DbError.h"
#include "support/TempFolder.h"
#include "support/TestPrompter.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mb;
using mb::db::Database;
using mb::db::DbError;
using mb::test::TempFolder;

TEST(Session, StartsWithTheHostWindowAndTheStartSentinels)
{
    Session s;
    ASSERT_EQ(s.pfrms.size(), 1);
    EXPECT_EQ(s.pfrms[0].name, "MAINFORM");
    EXPECT_FALSE(s.pfrms[0].changesPending);
    // These are the values in force before a database is opened; other tests set initno and
    // initchar to kInitNo and kInitChar.
    EXPECT_EQ(s.initno, 999999999);
    EXPECT_EQ(s.initchar, "x");
    EXPECT_EQ(s.callcode, "          ");
    EXPECT_EQ(s.gr.size(), 1) << "declared with one element";
    EXPECT_EQ(s.mths.size(), 12);
    EXPECT_EQ(s.mths.first(), "January");
    EXPECT_FALSE(s.logpots.has_value()) << "the host has not defined it";
    EXPECT_FALSE(s.hasData());
    // Asking for a database that is not open throws, so hasData() has to be asked first where none
    // may be open.
    EXPECT_THROW(s.data(), DbError);
    EXPECT_THROW(s.system(), DbError);
}

TEST(Session, OpeningADatabaseResetsItsPartsAndKeepsTheHostsAndTheRuns)
{
    Session s;
    // Every field gets a value that differs from its start value, so that both a wrongly kept and
    // a wrongly cleared field show up below.
    s.progname = "ZK604/34";
    s.hollisfernguy = true;
    s.puShowBoth = true;
    s.olangname = "Dutch";
    s.puMasterOpen = true;
    s.drvs = {PickRow{"c:", "C", {}}};
    s.mdbs = {PickRow{"Master", 1, {}}};
    s.callcode = "ALLOWGOBACK";
    s.initno = kInitNo;
    s.config.insert("param1", "Garden");
    s.notices.append(Notice{});
    s.gr.append(PickRow{"Ann", 4, {}});
    s.grindx = 2;
    s.flow().grno = 4;
    s.setPlant("genus", "Acer");
    s.flow().picno = 9;
    s.resetForOpening(); // what setpubvars does at start
    EXPECT_EQ(s.progname, "ZK604/34") << "errors before the main window are still logged by name";
    EXPECT_TRUE(s.hollisfernguy);
    EXPECT_EQ(s.puShowBoth, true);
    EXPECT_EQ(s.olangname, "Dutch");
    EXPECT_TRUE(s.puMasterOpen) << "the run's state";
    EXPECT_EQ(s.drvs.size(), 1) << "the host's lists";
    EXPECT_EQ(s.mdbs.size(), 1);
    EXPECT_EQ(s.callcode, "ALLOWGOBACK") << "the frame's, run state";
    // The no-record number falls back to its start value, so keys equal to kInitNo stop counting
    // as no record until it is set again.
    EXPECT_EQ(s.initno, kInitNoAtStart);
    EXPECT_TRUE(s.config.isEmpty());
    EXPECT_TRUE(s.notices.isEmpty());
    EXPECT_EQ(s.gr.size(), 1) << "back to its one placeholder";
    // Row numbers count from 1, so 1 points at the placeholder that gr is cut back to.
    EXPECT_EQ(s.grindx, 1);
    EXPECT_EQ(s.flow().grno, 0);
    EXPECT_FALSE(s.plant("genus").isValid());
    EXPECT_EQ(s.flow().picno, 0);
}

// A binding puts another flow state in hand, and its end must restore the right one whether
// bindings end in reverse order or not. Both orders run through the same steps.
TEST(Session, ABoundFlowStateIsInHandUntilItsBindingGoesInWhateverOrder)
{
    const struct {
        const char* what;
        bool innerGoesFirst;
    } cases[] = {{"the window opened last closes first", true}, {"the first window closes first", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        // This reference to the session's own flow is kept from before any binding, so its values
        // can be checked while another flow is in hand.
        FlowState& own = s.flow();
        s.setPlant("genus", "Acer");
        FlowState outer;
        FlowState inner;
        // The bindings are held by pointer so that each can be ended at a chosen moment. The flow
        // states are declared earlier and so outlive them.
        auto outerBinding = std::make_unique<FlowBinding>(s, outer);
        EXPECT_EQ(&s.flow(), &outer);
        // Writes made through the session land in the bound flow; the Acer set earlier stays in
        // the session's own.
        s.setPlant("genus", "Rosa");
        s.flow().grno = 20;
        EXPECT_EQ(outer.plantFields.value("genus"), "Rosa") << "the plant in hand is the bound one's";
        EXPECT_EQ(own.plantFields.value("genus"), "Acer");
        EXPECT_EQ(own.grno, 0);

        auto innerBinding = std::make_unique<FlowBinding>(s, inner);
        EXPECT_EQ(&s.flow(), &inner);
        s.flow().picno = 7;
        // Only the inner flow is reset: its picno goes from 7 to 0 while the outer grno stays 20.
        s.resetForOpening();
        EXPECT_EQ(inner.picno, 0) << "opening a database resets the flow in hand";
        EXPECT_EQ(outer.grno, 20) << "and no other";
        EXPECT_EQ(own.plantFields.value("genus"), "Acer");

        if (c.innerGoesFirst) {
            innerBinding.reset();
            EXPECT_EQ(&s.flow(), &outer);
            outerBinding.reset();
        } else {
            // Ending the outer binding first must not put the session's own flow in hand, and
            // ending the inner one later must not bring back outer, whose binding has gone.
            outerBinding.reset();
            EXPECT_EQ(&s.flow(), &inner) << "the window still open keeps its flow";
            innerBinding.reset();
        }
        EXPECT_EQ(&s.flow(), &own);
        EXPECT_EQ(s.plant("genus"), "Acer") << "the session's own flow, as it was";
    }
}

TEST(Session, HostWindowNameFollowsTheIssueCode)
{
    // The name depends on the first two letters, compared with case: KQ01 counts like KQ, while kq
    // and AB get the default.
    const struct {
        const char* issue;
        const char* expect;
    } cases[] = {
        {"", "MAINFORM"}, {"KQ", "MAINFRM4"}, {"KQ01", "MAINFRM4"}, {"kq", "MAINFORM"}, {"AB", "MAINFORM"}};
    for (const auto& c : cases) {
        Session s;
        s.sysissue = c.issue;
        EXPECT_EQ(s.hostWindowName(), c.expect) << c.issue;
    }
}

TEST(Session, NoRecordKeysFollowTheSentinelsInForce)
{
    Session s;
    EXPECT_TRUE(s.isNoRecord(qint64(999999999)));
    // From here the sentinels are the ones used after opening, and the same calls must follow them
    // at once.
    s.initno = kInitNo;
    s.initchar = QString::fromLatin1(kInitChar);
    EXPECT_TRUE(s.isNoRecord(QVariant(kInitNo)));
    // A number held as a double counts too when its value equals the sentinel.
    EXPECT_TRUE(s.isNoRecord(QVariant(99999999999.0)));
    EXPECT_FALSE(s.isNoRecord(qint64(999999999))) << "the start value no longer counts";
    EXPECT_TRUE(s.isNoRecord(QStringLiteral("xxxxxxxxxxxxxx")));
    EXPECT_FALSE(s.isNoRecord(QStringLiteral("x")));
    EXPECT_FALSE(s.isNoRecord(QString::number(kInitNo))) << "a text key is compared with initchar";
    EXPECT_FALSE(s.isNoRecord(qint64(12)));
    // An invalid value is no key at all and is not taken for the no-record key.
    EXPECT_FALSE(s.isNoRecord(QVariant()));
}

// One table runs all lookup functions over each list. Rows count from 1, and 0 means not found.
TEST(PickKeys, RowsAndKeysAreReadWithinTheListAndPastTheNoRecordRow)
{
    Session s;
    s.initno = kInitNo;
    s.initchar = QString::fromLatin1(kInitChar);
    const PickList empty;
    // The placeholder's key is false, which reads as the number 0. Looking for the number 0 does
    // not find it, but looking for false does.
    const PickList fresh{PickRow{{}, false, {}}}; // as a session starts
    const PickList gardeners{PickRow{"None", kInitNo, {}}, PickRow{"Ann", qint64(12), {}},
                             PickRow{"Bob", qint64(40), {}}};
    const PickList genera{PickRow{"None", s.initchar, {}}, PickRow{"Acer", "AC", {}},
                          PickRow{"Code 7", "7", {}}};
    // Two rows hold SH, one stored with blanks around it, and the last row's code is blank.
    const PickList types{PickRow{"Shrub", " SH ", {}}, PickRow{"Tree", "TR", {}},
                         PickRow{"Shrub too", "SH", {}}, PickRow{"Blank", " ", {}}};
    const PickList noGardener{PickRow{"None", kInitNo, {}}}; // filled, nothing found
    const PickList noGenus{PickRow{"None", s.initchar, {}}};
    const std::optional<qint64> none;
    const struct {
        const char* what;
        const PickList& list;
        // row is used for reading from the list, while find and code are searched for on their own
        // and need not belong to that row.
        int row;
        // key is what the row holds as a number, and record leaves out the no-record value. For
        // the None row of gardeners key is kInitNo and record is empty. A text key such as AC
        // gives neither, while the text 7 gives 7 for both.
        std::optional<qint64> key, record;
        const char* text;
        // The type matters: qint64(12) takes the number overload, and a plain 40 is an int and
        // goes through the QVariant one.
        QVariant find;
        // recordFoundAt is compared only when find holds a qint64, as recordRowOf() is called for
        // those cases alone.
        int foundAt, recordFoundAt; // by rowOf, by recordRowOf
        const char* code;
        // Stored codes are trimmed before comparing, the code asked for is not. SH therefore
        // matches rows 1 and 3, giving 1 for the first and 3 for the last, while "TR " finds
        // nothing. An empty code finds nothing even though row 4 holds a blank one. rowOf() does
        // not trim, so it finds SH at 3.
        int codeFirstAt, codeLastAt; // by rowOfCode, first and last of ties
        // True just for a list whose single row holds the no-record key. An empty list and the
        // fresh placeholder with its false key do not count.
        bool lonePlaceholder;
    } cases[] = {
        {"empty list", empty, 1, none, none, "", qint64(12), 0, 0, "", 0, 0, false},
        {"row 0 is none", gardeners, 0, none, none, "", qint64(12), 2, 2, "12", 2, 2, false},
        {"row before the start", gardeners, -1, none, none, "", qint64(40), 3, 3, "40", 3, 3, false},
        {"row past the end", gardeners, 4, none, none, "", qint64(99), 0, 0, "99", 0, 0, false},
        {"no-record row", gardeners, 1, kInitNo, none, "None", kInitNo, 1, 0, "", 0, 0, false},
        {"a record", gardeners, 2, 12, 12, "Ann", 40, 3, 3, " 12", 0, 0, false},
        {"last row", gardeners, 3, 40, 40, "Bob", QVariant(), 0, 0, "40", 3, 3, false},
        {"fresh placeholder", fresh, 1, 0, 0, "", qint64(0), 0, 0, "0", 0, 0, false},
        {"fresh placeholder by its key", fresh, 1, 0, 0, "", false, 1, 0, "", 0, 0, false},
        {"text key", genera, 2, none, none, "Acer", "AC", 2, 0, "AC", 2, 2, false},
        {"text no-record row", genera, 1, none, none, "None", s.initchar, 1, 0, kInitChar, 1, 1, false},
        {"text key of digits", genera, 3, 7, 7, "Code 7", qint64(7), 3, 3, "7", 3, 3, false},
        {"missing text key", genera, 2, none, none, "Acer", "ZZ", 0, 0, "ZZ", 0, 0, false},
        {"code stored with blanks, held twice", types, 1, none, none, "Shrub", "SH", 3, 0, "SH", 1, 3, false},
        {"code asked with blanks", types, 2, none, none, "Tree", "TR", 2, 0, "TR ", 0, 0, false},
        {"blank code", types, 4, none, none, "Blank", " ", 4, 0, "", 0, 0, false},
        {"filled list that found nothing", noGardener, 1, kInitNo, none, "None", kInitNo, 1, 0, "", 0, 0,
         true},
        {"text list that found nothing", noGenus, 1, none, none, "None", s.initchar, 1, 0, kInitChar, 1, 1,
         true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyAt(c.list, c.row), c.key) << c.what;
        EXPECT_EQ(recordAt(s, c.list, c.row), c.record) << c.what;
        EXPECT_EQ(textAt(c.list, c.row), QString::fromUtf8(c.text)) << c.what;
        // A row outside 1 to the list's size gives a null pointer instead of reading past the
        // list.
        EXPECT_EQ(pickRowAt(c.list, c.row) != nullptr, c.row >= 1 && c.row <= c.list.size()) << c.what;
        const int found = c.find.typeId() == QMetaType::LongLong ? rowOf(c.list, c.find.toLongLong())
                                                                 : rowOf(c.list, c.find);
        EXPECT_EQ(found, c.foundAt) << c.what;
        if (c.find.typeId() == QMetaType::LongLong) {
            EXPECT_EQ(recordRowOf(s, c.list, c.find.toLongLong()), c.recordFoundAt) << c.what;
        }
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(rowOfCode(c.list, code), c.codeFirstAt) << c.what;
        EXPECT_EQ(rowOfCode(c.list, code, Ties::Last), c.codeLastAt) << c.what;
        EXPECT_EQ(holdsOnlyPlaceholder(s, c.list), c.lonePlaceholder) << c.what;
    }
}

TEST(Session, FieldsAreReachedByNameWithoutRegardToCase)
{
    Session s;
    s.setPlant("Genus", "Acer");
    s.setConfigValue("PARAM1", "Garden");
    s.setConfigValue("param2", "Bed");
    EXPECT_EQ(s.plant("genus").toString(), "Acer");
    // The field was set as Genus but is stored in lower case, so code that reads plantFields
    // directly must use the lower-case name.
    EXPECT_EQ(s.flow().plantFields.value("genus").toString(), "Acer");
    EXPECT_EQ(s.param1(), "Garden");
    EXPECT_EQ(s.param2(), "Bed");
    EXPECT_FALSE(s.plant("nosuchfield").isValid());
}

namespace {

// Creates the program database under the name the program uses. The caller keeps tmp for as long
// as the session holds the database, so the tests declare it before the session.
std::unique_ptr<Database> programDatabase(const TempFolder& tmp)
{
    return Database::open(tmp.file(kSystemFileName), db::Location::Program, {.create = true});
}

} // namespace

TEST(LoadUserPreferences, ReadsTheRowOfTheUserNotTheFirstRow)
{
    TempFolder tmp;
    Session s;
    s.setSystem(programDatabase(tmp));
    const auto& db = s.system();
    // User 1 comes first and differs from user 2 in every preference, so reading the wrong row
    // would fail each check below.
    db.insert("userpref", {{"usercd", 1},
                           {"fullname", false},
                           {"clicktwice", true},
                           {"showspmns", false},
                           {"shows6970", false},
                           {"addpref", 3},
                           {"shrinkdock", true},
                           {"userguid", "L"}});
    // A deleted row for user 2 stands before the live one and holds 3. Getting 2 below shows that
    // deleted rows are skipped.
    db.markDeleted("userpref", db.insert("userpref", {{"usercd", 2}, {"addpref", 3}}));
    db.insert("userpref", {{"usercd", 2},
                           {"fullname", true},
                           {"clicktwice", false},
                           {"showspmns", true},
                           {"shows6970", true},
                           {"addpref", 2},
                           {"shrinkdock", false},
                           {"userguid", "r"}});
    s.puUsercd = 2;
    // The guide choice starts as L so that the R below must come from the row, where it is stored
    // in lower case.
    s.puUserGuid = "L";
    EXPECT_TRUE(loadUserPreferences(s));
    EXPECT_TRUE(s.pufullname);
    EXPECT_FALSE(s.puClickTwice);
    EXPECT_TRUE(s.puShowSpmns);
    EXPECT_TRUE(s.puShowS6970);
    EXPECT_EQ(s.puAddPref, 2);
    EXPECT_FALSE(s.puShrinkDock);
    EXPECT_EQ(s.puUserGuid, "R");

    // Loading again for another user replaces the earlier user's values.
    s.puUsercd = 1;
    EXPECT_TRUE(loadUserPreferences(s));
    EXPECT_EQ(s.puAddPref, 3);
    EXPECT_TRUE(s.puClickTwice);
    EXPECT_EQ(s.puUserGuid, "L");
}

TEST(LoadUserPreferences, UserWithoutARowOrBlankValuesKeepsTheDefaults)
{
    TempFolder tmp;
    Session s;
    EXPECT_FALSE(loadUserPreferences(s)) << "no program database";

    s.setSystem(programDatabase(tmp));
    // A row exists, but for user 1. User 5 must get false and keep the default, not take over this
    // user's clicktwice.
    s.system().insert("userpref", {{"usercd", 1}, {"clicktwice", true}});
    s.puUsercd = 5;
    EXPECT_FALSE(loadUserPreferences(s));
    EXPECT_FALSE(s.puClickTwice);

    // This row holds nothing but the user code. It counts as found, so the answer is true, yet its
    // blank values do not overwrite the defaults.
    s.system().insert("userpref", {{"usercd", 5}});
    EXPECT_TRUE(loadUserPreferences(s));
    EXPECT_EQ(s.puAddPref, 1) << "a blank adding method is no method";
    EXPECT_EQ(s.puUserGuid, "R") << "a blank guide choice keeps the default";
}

TEST(LoadUserPreferences, DeveloperModeComesOnlyFromItsSetting)
{
    // The environment belongs to the whole process, so the variable is saved here and restored at
    // the end; otherwise the last case would reach later tests. Set and empty are kept apart,
    // because qgetenv() gives an empty value for both.
    const bool wasSet = qEnvironmentVariableIsSet(kDeveloperVariable);
    const QByteArray saved = qgetenv(kDeveloperVariable);
    TempFolder tmp;
    Session s;
    s.setSystem(programDatabase(tmp));
    s.system().insert("userpref", {{"usercd", 1}});
    // Only 1 turns the mode on, with or without blanks around it.
    const struct {
        const char* value; // null: not set at all
        bool developer;
    } cases[] = {{nullptr, false}, {"1", true}, {" 1 ", true}, {"0", false}, {"yes", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value)
            qputenv(kDeveloperVariable, c.value);
        else
            qunsetenv(kDeveloperVariable);
        // The flag starts as the opposite of what is expected, so loading must really write it, to
        // false as well as to true.
        s.hollisfernguy = !c.developer;
        EXPECT_TRUE(loadUserPreferences(s));
        EXPECT_EQ(s.hollisfernguy, c.developer);

        // Without a program database loading returns false, but the developer flag is set all the
        // same, so it must be read before giving up.
        Session bare; // no program folder: the setting still counts
        bare.hollisfernguy = !c.developer;
        EXPECT_FALSE(loadUserPreferences(bare));
        EXPECT_EQ(bare.hollisfernguy, c.developer);
    }
    if (wasSet)
        qputenv(kDeveloperVariable, saved);
    else
        qunsetenv(kDeveloperVariable);
}

// Every change asks one question first, and gets one answer and one box,
// whichever says the database is read-only: the session, marked when the
// program opened it so, or the file itself.
TEST(ReadOnly, EveryChangeIsRefusedWithOneBoxWhenTheSessionOrTheFileSaysReadOnly)
{
    TempFolder tmp;
    const QString file = tmp.file("marrowby.sqlite");
    // Creates the file and closes it at once, as the returned pointer is dropped. A read-only
    // opening below needs a file that already exists.
    Database::open(file, db::Location::User, {.create = true});
    // A database is writable only when it is open, its file was not opened read-only and the
    // session is not marked. Having none open is refused in the same way.
    const struct {
        const char* what;
        bool open, fileReadOnly, marked, writable;
    } cases[] = {
        {"a writable database", true, false, false, true},
        {"the session marked read-only over a writable file", true, false, true, false},
        {"a file opened read-only", true, true, false, false},
        {"both", true, true, true, false},
        {"no database open", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        if (c.open)
            s.setData(Database::open(file, db::Location::User, {.readOnly = c.fileReadOnly}));
        s.VQreadonly = c.marked;
        test::TestPrompter p;
        EXPECT_EQ(writable(s), c.writable);
        EXPECT_EQ(refuseReadOnly(s, p), !c.writable);
        // A writable session must stay silent: no box appears and requireWritable() returns
        // without throwing.
        if (c.writable) {
            EXPECT_TRUE(p.shown().isEmpty()) << "nothing told";
            EXPECT_NO_THROW(requireWritable(s, "addVenue"));
            continue;
        }
        // One box even in the case where both the session and the file are read-only; the two
        // reasons do not add up.
        ASSERT_EQ(p.shown().size(), 1);
        EXPECT_EQ(p.shown()[0].kind, ScriptedPrompter::Kind::Message);
        EXPECT_EQ(p.shown()[0].text,
                  "This database is READ ONLY\n\nYou can NOT: Add, Change or Delete anything "
                  "on this database");
        EXPECT_EQ(p.shown()[0].title, "Warning");
        EXPECT_EQ(p.shown()[0].icon, Icon::Question);
        // Caught by hand because EXPECT_THROW checks the type alone, while code, message and
        // procedure matter here too. ADD_FAILURE reports the case where nothing was thrown.
        try {
            requireWritable(s, "addVenue");
            ADD_FAILURE() << "a core wrote past the refusal";
        } catch (const DbError& e) {
            EXPECT_EQ(e.code(), db::code::ReadOnly);
            EXPECT_EQ(e.message(), "This database is READ ONLY");
            // The name passed in comes back as the procedure, so the error tells which change was
            // refused.
            EXPECT_EQ(e.procedure(), "addVenue");
        }
    }
    test::TestPrompter told;
    // This needs no session: it shows the box for a refusal that has already been found.
    tellReadOnly(told);
    EXPECT_EQ(told.titled(ScriptedPrompter::Kind::Message), QStringList{"Warning: " + db::kReadOnlyRefusal})
        << "a core's read-only result is told in the same box";
}
