#pragma once
// The pump catalogue "PumpData.xml" that lies beside the program: its charts
// (pump families) with their axis scales and recommended flow range, and each
// chart's pump curves with caption places, descriptions and data points.
#include "core/ChartRecords.h"

#include <QString>
#include <memory>
#include <vector>

class QObject;
namespace platform {
class XmlDocument;
}

namespace chart {

inline const QString PumpDataFileName = QStringLiteral("PumpData.xml");

// Reads the catalogue beside the program into Globals::PumpData and keeps the
// parsed document in Globals::PumpDataXML. A missing, unparseable or
// self-contradicting file is told to the user (parent: the main window) and
// leaves no chart; anything unexpected goes to the error report.
void File_LoadPumpData(QObject* parent = nullptr);

// The same for a file at path (tests, tools).
void LoadPumpDataFile(const QString& path, QObject* parent = nullptr);

// What reading a catalogue document found; false when the counts it declares
// do not match what it holds. Fills charts only when it answers true.
// i, j and k follow the chart, curve and point being read, for the error report.
struct LoadPosition {
    int i = 0;
    int j = 0;
    int k = 0;
};
bool ReadCatalogue(const platform::XmlDocument& doc, std::vector<ChartDataType>& charts,
                   LoadPosition& at, int& checkpoint);

} // namespace chart
