#include "WebScreenFixture.h"

#include "webprojects/WebHeader.h"

using namespace mb;
using namespace mb::test;

TEST_F(WebScreenTest, TheListAddsEditsViewsAndSelectsProjects)
{
    // An empty list: only "None", and nothing but ADD does anything.
    when(BuilderScreen::kName, [this](Screen& b) {
        typeText(&b, "websitecd", "roses");
        click(&b, "cmdSavePrefix");
        click(&b, "cmdClose");
    });
    auto r = run<WebProjectListContract>({"ZK604"}, [this](Screen& s) {
        auto* list = find<QListWidget>(s, "lstProjects");
        EXPECT_EQ(texts(list), QStringList{"None"});
        click(&s, "cmdEdit");
        click(&s, "cmdView");
        doubleClickRow(list, 0);
        click(&s, "cmdSelect");
        EXPECT_TRUE(s.isVisible());
        click(&s, "cmdAdd");
        EXPECT_EQ(texts(list), QStringList{"roses"});
        EXPECT_EQ(list->currentRow(), 0);
        click(&s, "cmdSelect");
    });
    EXPECT_EQ(r.projno, 2);

    // Twin prefixes are two rows that each keep their own project; deleted ones are not listed.
    db().insert("wpheds", {{"projno", 3}, {"websitecd", "roses"}});
    db().markDeleted("wpheds", db().insert("wpheds", {{"projno", 4}, {"websitecd", "gone"}}));
    QStringList opened;
    when(BuilderScreen::kName, [&](Screen& b) {
        opened << find<QLineEdit>(b, "websitecd")->text() + "/" +
                      QString::number(b.arguments().value("projno").toLongLong());
        click(&b, "cmdClose");
    });
    r = run<WebProjectListContract>({"ZK605"}, [this](Screen& s) {
        auto* list = find<QListWidget>(s, "lstProjects");
        EXPECT_EQ(texts(list), QStringList({"roses", "roses"}));
        clickRow(list, 1);
        click(&s, "cmdEdit");
        doubleClickRow(list, 0);
        // View of a project never generated.
        prompter.expectMessage("The required folder does not (yet) exist:");
        click(&s, "cmdView");
        clickRow(list, 1);
        click(&s, "cmdSelect");
    });
    EXPECT_EQ(opened, QStringList({"roses/3", "roses/2"}));
    EXPECT_EQ(r.projno, 3);

    // View hands the generated index page to the desktop.
    QDir().mkpath(documents + "/VQ_webProjects/roses");
    f.tmp.write("diskE/anne/Documents/VQ_webProjects/roses/index.html", "<HTML></HTML>");
    const auto viewed = run<WebProjectListContract>({"ZK604"}, [this](Screen& s) {
        click(&s, "cmdView");
        ASSERT_EQ(launcher.calls.size(), 1);
        EXPECT_TRUE(launcher.calls[0].arguments.join(' ').endsWith(
            "/anne/Documents/VQ_webProjects/roses/index.html"));
        click(&s, "cmdClose", Qt::RightButton);
    });
    EXPECT_EQ(viewed.chain, QuitChain::none);
    EXPECT_FALSE(viewed.quitting);

    // The builder opens on the caller's gardener and area, where its
    // composer starts a photo's garden-area link.
    QVariantMap handed;
    when(BuilderScreen::kName, [&handed, this](Screen& b) {
        handed = b.arguments();
        click(&b, "cmdClose");
    });
    run<WebProjectListContract>({"ZK604", 5, 9}, [this](Screen& s) {
        click(&s, "cmdEdit");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(handed.value("grno").toLongLong(), 5);
    EXPECT_EQ(handed.value("gnareacd").toLongLong(), 9);
}

TEST_F(WebScreenTest, TheBuildersQuitButtonsReachTheList)
{
    webprojects::createProject(db(), "roses", std::nullopt);
    // "H" in the builder: the list stays open and the chain back home ends at it.
    when(BuilderScreen::kName, [](Screen& b) { click(&b, "cmdHome"); });
    run<WebProjectListContract>({"ZK604"}, [this](Screen& s) {
        click(&s, "cmdEdit");
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.quitting(), QuitChain::none);
        click(&s, "cmdClose");
    });
    // "M": the list closes as well.
    when(BuilderScreen::kName, [](Screen& b) { click(&b, "cmdMenu"); });
    const auto r = run<WebProjectListContract>({"ZK604"}, [](Screen& s) { click(&s, "cmdEdit"); });
    EXPECT_TRUE(r.quitting);
    EXPECT_EQ(r.chain, QuitChain::program);
    EXPECT_EQ(r.projno, 0);
}
