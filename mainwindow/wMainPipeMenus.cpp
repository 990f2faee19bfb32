// The pop-up menus of the design: pipe classes with their sizes, discharge assembly,
// flow meter and distributing valve.
#include "mainwindow/wMain.h"

#include "core/CalcOperatingPoint.h"

#include "core/Exceptions.h"
#include "core/Globals.h"
#include "core/PipeClassType.h"
#include "core/SystemType.h"
#include "mainwindow/DesignInputs.h"

const QStringList& wMain::ValveModels()
{
    static const QStringList models{"None", "KA02", "KA03", "KA04", "KB05", "KB06",
                                    "KD02", "KD03", "KD04", "KE05", "KE06"};
    return models;
}

void wMain::Menu_Store(platform::PopupMenu* menu, QString& field)
{
    if (LoadFlag) return;
    const QString text = menu->Text();
    if (text == field) return;
    Globals::WeNeedToSaveFlag = true;
    field = text;
    Check_Parameters();
}

// A new class refills its size menu and keeps the size shown where the class has it;
// the size menu's own handler stores the size that ends selected.
void wMain::Menu_ClassChange(platform::PopupMenu* classMenu, QString& classField, platform::PopupMenu* sizeMenu,
                             QString& sizeField)
{
    if (LoadFlag) return;
    const QString pipeClass = classMenu->Text();
    if (pipeClass == classField) return;
    if (!Globals::PipeData) throw NilObjectException(QStringLiteral("The pipe catalogue is not loaded."));
    Globals::WeNeedToSaveFlag = true;
    classField = pipeClass;
    const QString shownSize = sizeMenu->Text();
    Globals::PipeData->SetSizeMenu(sizeMenu, pipeClass, Globals::MetricFlag);
    if (sizeMenu->ListCount() > 0)
        sizeMenu->SetListIndex(Globals::FindPopIndex(shownSize, sizeMenu, 0));
    else
        sizeField.clear(); // a class without sizes: nothing to choose from
    Check_Parameters();
}

void wMain::pmTransPCPreV_Change()
{
    Menu_ClassChange(pmTransPCPreV, designinput::Design().TransPCPreV, pmTransSizePreV, designinput::Design().TransSizePreV);
}
void wMain::pmTransPCPostV_Change()
{
    Menu_ClassChange(pmTransPCPostV, designinput::Design().TransPCPostV, pmTransSizePostV, designinput::Design().TransSizePostV);
}
void wMain::pmManifoldPC_Change()
{
    Menu_ClassChange(pmManifoldPC, designinput::Design().ManifoldPC, pmManifoldSize, designinput::Design().ManifoldSize);
}
void wMain::pmLateralPC_Change()
{
    Menu_ClassChange(pmLateralPC, designinput::Design().LateralPC, pmLateralSize, designinput::Design().LateralSize);
}

void wMain::pmTransSizePreV_Change() { Menu_Store(pmTransSizePreV, designinput::Design().TransSizePreV); }
void wMain::pmTransSizePostV_Change() { Menu_Store(pmTransSizePostV, designinput::Design().TransSizePostV); }
void wMain::pmManifoldSize_Change() { Menu_Store(pmManifoldSize, designinput::Design().ManifoldSize); }
void wMain::pmLateralSize_Change() { Menu_Store(pmLateralSize, designinput::Design().LateralSize); }
void wMain::pmDischSize_Change() { Menu_Store(pmDischSize, designinput::Design().DischSize); }
void wMain::pmFlowmeter_Change() { Menu_Store(pmFlowmeter, designinput::Design().Flowmeter); }

// The controls of the line after the valve follow the menu, also while a design loads.
void wMain::pmValveModel_Change()
{
    // A valve chosen where there was none brings its line back with the length the
    // design holds (0 once the user chose "None"; a file's or the preferences' own
    // length otherwise), shown before the choice is validated, which reads the field.
    if (!LoadFlag && !efTransLenPostV->Enabled() && !Hydraulics::NoValve(pmValveModel->Text()))
        efTransLenPostV->SetText(platform::StrF(designinput::Design().TransLengthPostV));
    Menu_Store(pmValveModel, designinput::Design().ValveModel);
    const bool none = Hydraulics::NoValve(pmValveModel->Text());
    platform::Control* const afterValve[] = {
        stTransLenPostV, efTransLenPostV, pmTransSizePostV, stTransSizePostV, pmTransPCPostV,  stTransPCPostV,
        stTransHLPostV,  efTransHLPostV,  efVolTransPostV,  stVolTransPostV,  stVelocityPostV, efVelocityPostV,
    };
    for (platform::Control* c : afterValve) c->SetEnabled(!none);
    if (none) efTransLenPostV->SetText(QStringLiteral("0"));
}
