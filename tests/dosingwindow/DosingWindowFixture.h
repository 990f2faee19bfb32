#pragma once
// A main window opened the way the program opens it, with the catalogues and the
// pictures the program ships with. Questions are answered from a script.
#include "../mainlifecycle/LifecycleFixture.h"

#include "core/SystemType.h"
#include "platform/gui/Pictures.h"
#include "support/UserEdit.h"

#include <QApplication>
#include <QTest>

class DosingWindow : public Lifecycle {
protected:
    void SetUp() override
    {
        Lifecycle::SetUp();
        testsupport::InstallPictures(programDir.path());
        Pictures::ResetForTests();
    }
    void TearDown() override
    {
        EXPECT_EQ(reports, 0) << ErrorReportingProperties::ErrorReport_Module.toStdString();
        Lifecycle::TearDown();
        Pictures::ResetForTests();
    }

    // The window after its opening, with nothing to save yet.
    wMain& OpenSaved()
    {
        wMain& w = Open();
        Globals::WeNeedToSaveFlag = false;
        return w;
    }

    SystemType& Design() { return *Globals::SysVal; }

    // The worked example's tank: height 60, invert 50, lid 4, 10 gallons per inch.
    void ExampleTank()
    {
        SystemType& s = Design();
        s.DKTankHeight = 60, s.DKTankInvertHeight = 50, s.DKTankLidThickness = 4, s.DKTankGalPerInch = 10;
        s.DKTankSize = 1000, s.DKTankCompartment = "Single";
    }

    // The user's click on a button or box.
    static void Click(platform::Control* c)
    {
        QTest::mouseClick(c->Widget(), Qt::LeftButton, {}, QPoint(6, c->Widget()->height() / 2));
    }
    // The user types text into a field (replacing its text) and leaves it.
    static void Type(platform::EditField* f, const QString& text)
    {
        f->SetFocus();
        f->SelectAll();
        QTest::keyClicks(f->Widget(), text);
        if (f->LostFocus) f->LostFocus();
    }
    // Brings the tab page holding a control to the front, so the control can take the focus.
    static void Reveal(platform::Control* c) { testsupport::Reveal(c); }
    // The user clicks into the box and out again, typing nothing.
    static void Visit(platform::Control* box)
    {
        Reveal(box);
        box->SetFocus();
        QApplication::processEvents();
        ASSERT_TRUE(box->HasFocus()) << box->Name.toStdString();
        QApplication::focusWidget()->clearFocus();
        QApplication::processEvents();
    }
};
