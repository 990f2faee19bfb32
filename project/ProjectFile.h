#pragma once
// The project file: one design's inputs, its unit system, design mode, friction
// coefficient and shown pumps, as 63 lines of XML. A read builds a complete new
// state first and changes the open design only when the whole file was taken.
#include "core/PipeClassType.h"
#include "core/SystemType.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <vector>

namespace project {

inline const QString ProjectCorruptMessage = QStringLiteral("Error reading project file.");
inline const QString ProjectCorruptExplanation = QStringLiteral("Your saved project file seems to be corrupt.");
inline const QString ProjectReadFailedMessage = QStringLiteral("An error occured in reading project file:");
inline const QString ProjectWriteFailedMessage = QStringLiteral("An error occured in writing the project file:");

// What a project file holds: the design record and the main window's design state.
struct ProjectState {
    SystemType Design;
    int32_t MetricFlag = 0;       // 0 US customary, 1 metric
    bool PressurizedFlag = true;  // the main window's design mode
    float CurrentCoeff = 150;     // Hazen-Williams coefficient of the design
    QString CurveList;            // captions of the pumps shown on the chart, comma-separated
};

// The whole file. Inside diameters come from pipes (-1 for a pipe it lacks, or without a catalogue).
QByteArray ProjectFileText(const ProjectState& state, const PipeClassType* pipes, const QString& version);

// Writes the project through a temporary file. Clears Globals::WeNeedToSaveFlag on
// success; a failure leaves the previous file, is told within parent and answers false.
bool File_Write(const QString& path, const ProjectState& state, const PipeClassType* pipes,
                const QString& version, QObject* parent);

enum class ProjectReadStatus {
    Read,    // the file was taken
    NoFile,  // no path, no file or a file that cannot be opened: nothing told
    Corrupt, // not well-formed, or not a project file
    Failed   // anything else
};

struct ProjectRead {
    ProjectReadStatus Status = ProjectReadStatus::NoFile;
    QString Error;
    ProjectState State;
    bool RestoreClasses = false;        // some pipe was not in the catalogue
    std::vector<PipeType> Restored;     // the classes to restore, for State.MetricFlag
};

// Reads the file at path without changing anything. Fields the file does not hold
// keep the values of current; a coefficient of 0 or one that is not a positive
// number becomes preferenceCoeff (the default coefficient when that is not positive either).
ProjectRead ReadProjectFile(const QString& path, const SystemType& current, const PipeClassType* pipes,
                            float preferenceCoeff);

// Adds a size and its inside diameter to the restoration entry of a class,
// creating the entry when the list lacks it. A metric project's diameters, which
// the file gives in inches, are stored in millimetres like the catalogue's.
void File_LoadPipeID(std::vector<PipeType>& list, const QString& className, const QString& size,
                     const QString& insideDiameter, int32_t metricFlag);

// The main window's read: the file into Globals::SysVal, Globals::MetricFlag and the
// pipe catalogue, and the window's state into window; a damaged file is told within
// parent. Nothing changes unless the answer is true.
bool File_Read(const QString& path, ProjectState& window, QObject* parent);

// The friction coefficient every design falls back on.
inline constexpr float DefaultCoeff = 150;

} // namespace project
