#pragma once
// The Help menu's page entries. They are not built into the program: they are read,
// each time a Help menu is built, from the help index "help.xml" in the help folder
// beside the program. Each entry opens its page in the help window.
#include "platform/widgets/MenuBar.h"

#include <QString>
#include <pugixml.hpp>

namespace HelpFiles {
// The help folder beside the program.
QString HelpFolder();
// Text with its XML character and entity references read as the characters they stand for.
QString DecodeEntities(const QString& text);
} // namespace HelpFiles

namespace Globals {
// Appends the help entries to the bar's menu "HelpMenu"; the help window's bar
// ("MB_Help") is emptied first. No help index: nothing is added, nothing is said.
void Setup_HelpMenu(platform::MenuBar& bar);
// The entries among the children of node, appended to menu; submenus recursively.
void Setup_HelpMenuCreate(pugi::xml_node node, platform::MenuItem& menu);
} // namespace Globals

// A help entry or help submenu: always enabled; an entry shows its page in the help window.
class HelpMenu : public platform::MenuItem {
    Q_OBJECT
public:
    // The caption is shown as written: an "&" is a character, not a keyboard mnemonic.
    HelpMenu(const QString& name, const QString& caption, bool submenu);
    bool Event_Action();
};
