/*
 * Checks how message texts are looked up by callcode, fitted to the edition and shown. A session
 * supplies the messages table, the edition in vendrelcode and the language flag PA_altlang, and
 * the readers differ mainly in what they do when a row or a translation is missing. getMESG()
 * answers with a support notice, GetMesage() and zzzGetMesage() with the caller's default, and
 * showMessage() with the text it was passed.
 */
#include "frame/Messages.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "support/TempFolder.h"

#include "support/TestPrompter.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

// The three rows cover the cases the readers must tell apart: both languages with a product name,
// an empty translation, and a plain pair.
class MessageTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session takes ownership of the database and must have it before row() is called,
        // because row() writes through session.system().
        session.setSystem(
            db::Database::open(tmp.file("system.sqlite"), db::Location::Program, {.create = true}));
        row("ZK604S0101", "Welcome to Marrowby. Marrowby Pro users see more.", "Bienvenue dans Marrowby");
        row("ZK100S2301", "Specimen help", "");
        row("BLOPTIONS", "Options", "Optionen");
    }
    void row(const QString& code, const QString& en, const QString& other)
    {
        session.system().insert("messages",
                                {{"callcode", code}, {"mesage", en}, {"omesage", other}, {"altlangno", 2}});
    }
    test::TempFolder tmp;
    Session session;
};

} // namespace

TEST(MessageTexts, EditionNamesGoIntoTexts)
{
    struct Case {
        const char* edition;
        const char* text;
        const char* shown;
    };
    // P turns a bare Marrowby into Marrowby Pro but leaves one that already has Pro, so the name
    // never becomes "Marrowby Pro Pro" here. MarrowbyPro gains its blank under P and stays as it
    // is under B, since there it is not the whole word Marrowby. The match depends on case, and
    // the codes I, empty and X change nothing.
    const Case cases[] = {
        {"P", "Thank you for using Marrowby", "Thank you for using Marrowby Pro"},
        {"P", "Thank you for using Marrowby Pro", "Thank you for using Marrowby Pro"},
        {"P", "MarrowbyPro and Marrowby", "Marrowby Pro and Marrowby Pro"},
        {"B", "Marrowby Pro by Marrowby", "Tolquin Pro by Tolquin"},
        {"B", "MarrowbyPro stays", "MarrowbyPro stays"},
        {"B", "marrowby in lower case", "marrowby in lower case"},
        {"P", "marrowby in lower case", "marrowby in lower case"},
        {"I", "Marrowby Pro and Marrowby", "Marrowby Pro and Marrowby"},
        {"", "Marrowby, undefined edition", "Marrowby, undefined edition"},
        {"X", "Marrowby, unknown edition", "Marrowby, unknown edition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + ": " + c.text);
        EXPECT_EQ(withEdition(QString::fromUtf8(c.text), QString::fromUtf8(c.edition)),
                  QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(editionName("B"), "Tolquin");
    EXPECT_EQ(editionName("P"), "Marrowby Pro");
    EXPECT_EQ(editionName(""), "Marrowby");
}

TEST_F(MessageTextsTest, GetMesgReadsTheCallcodeInEitherLanguage)
{
    session.vendrelcode = "P";
    const QString padded = "ZK604S0101 "; // a code padded as stored
    // The trailing blank in the code is ignored, and the edition name is put into the translation
    // as well as the English text.
    EXPECT_EQ(getMESG(session, padded, false), "Welcome to Marrowby Pro. Marrowby Pro users see more.");
    EXPECT_EQ(getMESG(session, padded, true), "Bienvenue dans Marrowby Pro");

    session.vendrelcode = "I";
    EXPECT_EQ(getMESG(session, "ZK100S2301", false), "Specimen help");
    EXPECT_EQ(getMESG(session, "ZK100S2301", true), "")
        << "an empty translation does not fall back to English";

    // A code of ten blanks is treated as missing and gets the support notice, not an empty text.
    EXPECT_TRUE(getMESG(session, QString(10, ' '), false).startsWith("Your HELP file is out of date"));
}

TEST_F(MessageTextsTest, MissingRowAsksForTheEditionsSupportPage)
{
    struct Case {
        const char* edition;
        const char* page;
    };
    // The code has no row, so each pass shows the notice with the page name of that edition; an
    // empty edition is named like I.
    for (const Case& c :
         {Case{"I", "Marrowby"}, Case{"", "Marrowby"}, Case{"P", "Marrowby Pro"}, Case{"B", "Tolquin"}}) {
        SCOPED_TRACE(c.edition);
        session.vendrelcode = c.edition;
        EXPECT_EQ(getMESG(session, "ZK999S0101", false),
                  QString("Your HELP file is out of date\n\nPlease visit the %1 Product Support page\n"
                          "and download the latest version")
                      .arg(c.page));
    }
    session.vendrelcode = "I";
    EXPECT_TRUE(getMESG(session, "ZK604S01", false).startsWith("Your HELP")) << "codes compare whole";
}

TEST_F(MessageTextsTest, ReadersFallBackToTheirDefault)
{
    // The second argument is the default and the third the code. GetMesage() returns the default
    // for a missing row alone: an empty translation counts as an answer and comes back as "".
    EXPECT_EQ(GetMesage(session, "dflt", "BLOPTIONS"), "Options");
    session.PA_altlang = true;
    EXPECT_EQ(GetMesage(session, "dflt", "BLOPTIONS"), "Optionen");
    EXPECT_EQ(GetMesage(session, "dflt", "ZK100S2301"), "") << "the session language, even empty";
    EXPECT_EQ(GetMesage(session, "dflt", "NOSUCHCODE"), "dflt");

    // The other language whatever the session's, unless there is none.
    session.PA_altlang = false;
    // zzzGetMesage() reads the other language even with PA_altlang off, and here an empty
    // translation does give the default.
    EXPECT_EQ(zzzGetMesage(session, "dflt", "BLOPTIONS"), "Optionen");
    EXPECT_EQ(zzzGetMesage(session, "dflt", "ZK100S2301"), "dflt");
    EXPECT_EQ(zzzGetMesage(session, "dflt", "NOSUCHCODE"), "dflt");
}

TEST_F(MessageTextsTest, ShowmesageTranslatesOnlyInTheOtherLanguage)
{
    test::TestPrompter boxes;
    // With PA_altlang off, title and text are shown as passed and the two codes play no part.
    showMessage(session, boxes, "Options", "Specimen help", "BLOPTIONS", "ZK100S2301", 0);
    session.PA_altlang = true;
    // Title and text are translated separately: BLOPTIONS has a translation and replaces the
    // title, ZK100S2301 has an empty one and leaves the text.
    showMessage(session, boxes, "Options", "Specimen help", "BLOPTIONS", "ZK100S2301", 1500);
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].title, "Options");
    EXPECT_EQ(boxes.shown()[0].text, "Specimen help");
    EXPECT_EQ(boxes.shown()[0].icon, Icon::Question);
    EXPECT_EQ(boxes.shown()[0].ms, 0) << "no delay: a box the user closes";
    EXPECT_EQ(boxes.shown()[1].title, "Optionen");
    EXPECT_EQ(boxes.shown()[1].text, "Specimen help") << "no translation: the text as passed";
    EXPECT_EQ(boxes.shown()[1].ms, 1500);
}

TEST(MessageTexts, ShowmesageInEnglishNeedsNoTable)
{
    // In English no lookup takes place, so the box works before any database is open. Once
    // PA_altlang is set the table is needed, and the missing database comes out as DbError instead
    // of a box with the untranslated text.
    Session session; // no program folder open
    test::TestPrompter boxes;
    showMessage(session, boxes, "Warning", "Saved", "X", "Y", 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, "Saved");
    session.PA_altlang = true;
    EXPECT_THROW(showMessage(session, boxes, "Warning", "Saved", "X", "Y", 0), db::DbError)
        << "a table that cannot be opened is an error for the error handler";
}
