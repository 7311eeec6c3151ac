#pragma once

#include "frame/screens/WebPhotoSearchContract.h"
#include "gardens/WebSearch.h"
#include "gardens/screens/BbcFinderContract.h"
#include "gardens/screens/BrowserScreen.h"
#include "gardens/screens/DocumentViewerContract.h"
#include "gardens/screens/RhsFinderContract.h"
#include "gardens/screens/TextSearchContract.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace mb::gardens {

// ZK100S33: the web searched for the plant in hand (or the master plant in
// hand) with the user's chosen search engine.
class WebPhotoSearch : public BrowserScreen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(WebPhotoSearchContract::name);
    WebPhotoSearch(ScreenContext& context, const WebPhotoSearchContract::Args& args,
                   const ProgramServices& services, QWidget* parent = nullptr);
    static ScreenFactory factory(const ProgramServices& services);

    const QString& plantname() const { return plantname_; }

private:
    void startAgain();
    void setDefault();

    QString plantname_;
    EngineList engines_;
    QComboBox* googx_ = nullptr;
};

// ZK100S34, modeless: one web address, or a local document handed to the
// desktop's viewer (the embedded browser shows web pages only).
class DocumentViewer : public BrowserScreen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(DocumentViewerContract::name);
    DocumentViewer(ScreenContext& context, const DocumentViewerContract::Args& args,
                   const ProgramServices& services, QWidget* parent = nullptr);
    static ScreenFactory factory(const ProgramServices& services);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void openLocal();

    QString webaddr_;
    bool local_ = false;
};

// ZK100S35, modeless: a web search for a text.
class TextSearch : public BrowserScreen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(TextSearchContract::name);
    TextSearch(ScreenContext& context, const TextSearchContract::Args& args, const ProgramServices& services,
               QWidget* parent = nullptr);
    static ScreenFactory factory(const ProgramServices& services);
};

// ZK100S61: the horticultural society's site searched for the plant it is given.
class RhsFinder : public BrowserScreen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(RhsFinderContract::name);
    RhsFinder(ScreenContext& context, const RhsFinderContract::Args& args, const ProgramServices& services,
              QWidget* parent = nullptr);
    static ScreenFactory factory(const ProgramServices& services);

private:
    void siteSearch(RhsSearch which);

    PlantWords plant_;
    SiteBases bases_;
    QLineEdit* searchterm_ = nullptr;
};

// ZK100S64: the BBC's plant finder asked about the plant it is given.
class BbcFinder : public BrowserScreen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(BbcFinderContract::name);
    BbcFinder(ScreenContext& context, const BbcFinderContract::Args& args, const ProgramServices& services,
              QWidget* parent = nullptr);
    static ScreenFactory factory(const ProgramServices& services);

private:
    void findGenus();
    void findText();
    void markers(bool genus, bool text);

    PlantWords plant_;
    SiteBases bases_;
    QLineEdit* term_ = nullptr;
    QLabel* hiGenus_ = nullptr;
    QLabel* hiText_ = nullptr;
};

} // namespace mb::gardens
