// A window's size: the whole content area below the menu bar, fixed or resizable,
// whether the menu bar comes before or after the content size.
#include "platform/widgets/MenuBar.h"
#include "platform/widgets/Window.h"

#include <QMenuBar>
#include <gtest/gtest.h>
#include <memory>

TEST(WindowSize, TheWholeContentAreaShowsBelowTheMenuBar)
{
    platform::MenuBar bar;
    bar.Append(std::make_unique<platform::MenuItem>("File", "File", true));
    struct Case {
        const char* name;
        bool resizable;
        bool barFirst;
    };
    const Case cases[] = {
        {"fixed, bar first", false, true},
        {"fixed, bar after", false, false},
        {"resizable, bar first", true, true},
        {"resizable, bar after", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Window w;
        if (c.resizable) w.setMinimumSize(64, 64); // the user may make it small; it opens whole
        if (c.barFirst) w.SetMenuBar(&bar);
        w.SetContentSize(300, 200, c.resizable);
        if (!c.barFirst) w.SetMenuBar(&bar);
        w.show();
        const int barHeight = w.menuWidget()->sizeHint().height();
        ASSERT_GT(barHeight, 0);
        EXPECT_EQ(w.size(), QSize(300, 200 + barHeight));
        const QRect content(w.Content()->mapTo(&w, QPoint(0, 0)), w.Content()->size());
        EXPECT_EQ(content, QRect(0, barHeight, 300, 200));
        EXPECT_TRUE(w.rect().contains(content));
        EXPECT_EQ(w.minimumSize() == w.maximumSize(), !c.resizable);
    }
}
