#pragma once
// A preferences dialog opened on files of the test's own: a preferences file and a
// tank catalogue written as the program writes them, and the program's records
// read from that file as the main window reads it.
#include "mainwindow/MenuBars.h"
#include "prefs/PrefDefaults.h"
#include "prefs/PrefsFile.h"
#include "prefs/PrefsIdentity.h"
#include "prefs/PrefsTestSupport.h"
#include "prefs/TankCatalogue.h"
#include "prefsdialog/PrefsInputs.h"
#include "prefsdialog/Preferences.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace dialogtest {

inline TankType Tank(const QString& name, int size = 1000, const QString& compartment = QStringLiteral("Single"))
{
    TankType t;
    t.Name = name;
    t.Manufacturer = QStringLiteral("Acme & Sons");
    t.Type = QStringLiteral("Concrete");
    t.Size = size;
    t.Height = 60.5f;
    t.InnerHeight = 58;
    t.InvertHeight = 48;
    t.GalsPerInch = 20.25f;
    t.LidThickness = 4;
    t.Compartment = compartment;
    return t;
}

inline ::PipeType Pipe(const QString& name, QStringList sizes, QStringList ids)
{
    ::PipeType p;
    p.Name = name;
    p.Size = std::move(sizes);
    p.ID = std::move(ids);
    return p;
}

class DialogTest : public prefstest::FolderTest {
protected:
    // Defaults with a little of everything the user can own, in US or metric units.
    PrefPair SamplePrefs(bool metric)
    {
        PrefPair p = prefstest::NewPair();
        Globals::Setup_PrefDefaults(p, -1, -1);
        p[0]->MetricFlag = metric ? QStringLiteral("1") : QStringLiteral("0");
        p[0]->PipeType = {Pipe("PE <100> & co", {"1.00", "2.00"}, {"1.05", "2.1"}), Pipe("Empty", {}, {})};
        p[1]->PipeType = {Pipe("PE-M", {"32", "50"}, {"28.5", "44"})};
        p[0]->PipeCoeff_Names = {QStringLiteral("Old & rough"), QStringLiteral("Plastic")};
        p[0]->PipeCoeff_Values = {QStringLiteral("110"), QStringLiteral("145")};
        p[0]->PipeCoeff_CurrentName = QStringLiteral("Alt120");
        p[0]->PipeCoeff_CurrentValue = QStringLiteral("120");
        p[0]->DKDefaultTank = QStringLiteral("Two <A>");
        p[0]->DKTankSurge = QStringLiteral("40");
        p[0]->DKTankReserve = QStringLiteral("50");
        return p;
    }

    // Writes both files the way the main window and a previous dialog left them,
    // and gives the program the records the main window read from them.
    void WriteFiles(bool metric, std::vector<TankType> tanks = {})
    {
        PrefPair p = SamplePrefs(metric);
        prefs::PrefsWriteOptions o;
        o.ProgramFolder = platform::Folders::ProgramFolder();
        o.OwnCoefficients = true;
        o.OrificeSizeAsNumber = true;
        o.CurrentCoeffName = p[0]->PipeCoeff_CurrentName;
        o.CurrentCoeffValue = p[0]->PipeCoeff_CurrentValue;
        o.CoeffNames = p[0]->PipeCoeff_Names;
        o.CoeffValues = p[0]->PipeCoeff_Values;
        QString error;
        ASSERT_TRUE(prefs::WritePrefsFile(prefs::PrefsFilePath(), p, o, &error)) << error.toStdString();
        if (tanks.empty()) tanks = {Tank("Single 1000"), Tank("Two <A>", 1500, "Two"), Tank("Baffled", 1200, "Baffled")};
        ASSERT_TRUE(prefs::WriteTanks(tanks, nullptr));
        Globals::PrefValues = prefstest::NewPair();
        ASSERT_EQ(prefs::ReadPrefsFile(prefs::PrefsFilePath(), Globals::PrefValues).status, prefs::PrefsReadStatus::Read);
    }

    std::unique_ptr<Preferences> Open()
    {
        auto d = std::make_unique<Preferences>();
        d->OpenWindow();
        return d;
    }

    QByteArray PrefsBytes() const { return prefstest::Slurp(prefs::PrefsFilePath()); }
    QByteArray TankBytes() const { return prefstest::Slurp(prefs::UserTankFilePath()); }

    static platform::EditField* Field(Preferences& d, const char* name) { return d.Control<platform::EditField>(name); }
    static platform::PopupMenu* Menu(Preferences& d, const char* name) { return d.Control<platform::PopupMenu>(name); }
    static QStringList Rows(const platform::PopupMenu* m)
    {
        QStringList rows;
        for (int i = 0; i < m->ListCount(); ++i) rows << m->List(i);
        return rows;
    }
    static QStringList Rows(const platform::ListBox* lb, int column = 0)
    {
        QStringList rows;
        for (int i = 0; i < lb->ListCount(); ++i) rows << lb->Cell(i, column);
        return rows;
    }
    // The colour a list paints behind a cell.
    static QColor CellColour(const std::function<bool(QPainter&, int, int)>& paint, int row, int column)
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::black);
        {
            QPainter g(&img);
            paint(g, row, column);
        }
        return img.pixelColor(4, 4);
    }
};

// The mouse and the keyboard on a list and its buttons, as the user works them.
struct Mouse {
    static QTreeWidget* Tree(platform::ListBox* lb) { return static_cast<QTreeWidget*>(lb->Widget()); }
    // The centre of a cell, scrolled into view first as the user would.
    static QPoint Cell(platform::ListBox* lb, int row, int column)
    {
        const QModelIndex cell = Tree(lb)->model()->index(row, column);
        Tree(lb)->scrollTo(cell);
        return Tree(lb)->visualRect(cell).center();
    }
    // One click, taken for no double click with the one before.
    static void Click(platform::ListBox* lb, int row, int column)
    {
        QTest::mouseClick(Tree(lb)->viewport(), Qt::LeftButton, {}, Cell(lb, row, column));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
    }
    static void Click(platform::Control* button)
    {
        QTest::mouseClick(button->Widget(), Qt::LeftButton);
        QTest::qWait(20);
    }
    // The cell editor open in a list, or null.
    static QLineEdit* Editor(platform::ListBox* lb)
    {
        for (QLineEdit* e : lb->Widget()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    // The tab's own instruction: click on the row, and then click again on the value.
    static QLineEdit* Edit(platform::ListBox* lb, int row, int column)
    {
        if (lb->ListIndex() != row) Click(lb, row, column);
        Click(lb, row, column);
        return Editor(lb);
    }
    // Types over what the open editor holds; the cell stays open.
    static QLineEdit* Type(platform::ListBox* lb, int row, int column, const QString& text)
    {
        QLineEdit* e = Edit(lb, row, column);
        if (!e) return nullptr;
        e->selectAll();
        QTest::keyClicks(e, text);
        return e;
    }
};

// The dialog on the Pipes tab, shown, so that clicks and keys reach its lists. A short
// double-click time keeps the waits between clicks short.
class PipesTabTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        doubleClick_ = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(120);
    }
    void TearDown() override
    {
        QApplication::setDoubleClickInterval(doubleClick_);
        DialogTest::TearDown();
    }

    // With the dialog's menu bar when asked, as the main window's command opens it.
    std::unique_ptr<Preferences> OpenPipesTab(bool menuBar = false)
    {
        auto d = Open();
        if (menuBar) d->SetMenuBar(&MB_Prefs());
        d->show();
        d->activateWindow();
        d->TabPanel1->SetValue(4);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        return d;
    }
    static QString Current(const Preferences& d)
    {
        return d.PrefsTemp[0]->PipeCoeff_CurrentName + " / " + d.PrefsTemp[0]->PipeCoeff_CurrentValue;
    }

private:
    int doubleClick_ = 400;
};

} // namespace dialogtest
