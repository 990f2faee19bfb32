#pragma once
// The help window: the help pages of the help folder in a viewer. A link loads in the
// window only when it leads to a file inside the help folder; web and mail links go to
// the desktop's browser or mail program; any other link is refused, so a page can never
// open a file elsewhere.
#include "platform/widgets/Window.h"

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <functional>

namespace platform {
class MenuItem;
}

namespace HelpLinks {
enum class Action { Load, OpenOutside, Refuse };
struct Decision {
    Action action = Action::Refuse;
    QUrl url; // what to load, or what to hand to the desktop
};
// Where a link leads: base is the page it is on (relative links resolve against it).
Decision Classify(const QUrl& link, const QUrl& base, const QString& helpFolder);
// Whether path lies inside folder (both made absolute, links followed where they exist).
bool InsideFolder(const QString& path, const QString& folder);
} // namespace HelpLinks

// The viewer: it reads nothing, not even a picture, from outside the help folder.
class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override;
};

class wHelp : public platform::Window {
    Q_OBJECT
public:
    // The open help window, or a new one (laid out, opened and shown).
    static wHelp& Instance();
    static wHelp* Existing();
    // How a web or mail link reaches the desktop; tests put a recorder here.
    static inline std::function<void(const QUrl&)> OpenOutside;
    // The text shown when a link is refused.
    static const QString RefusedText;

    wHelp();
    ~wHelp() override;

    HelpViewer* HTMLViewer1 = nullptr;

    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void Event_Open();
    bool _FileClose_Action();
    // Shows the page (a file name in the help folder).
    void GotoURL(const QString& page);
    // Before the viewer follows a link: true cancels it (it went elsewhere or was refused).
    bool HTMLViewer1_CancelLoad(const QUrl& url);
    // The item of that name in the window's menu bar, or null.
    platform::MenuItem* MenuItemNamed(const QString& name) const;
};
