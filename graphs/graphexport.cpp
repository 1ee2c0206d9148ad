// Export of the sampled graph data to semicolon-separated text files.
#include "graphs/graphexport.h"

namespace calvoro {

QString dataSetName(GraphDataSet) {
    return {};
}
QString dataSetHeader(GraphDataSet, bool) {
    return {};
}
QString exportDescriptionLines(const ExportDescription&) {
    return {};
}
QString exportDataText(const GraphData&, GraphDataSet, bool, const QLocale&) {
    return {};
}
QString exportFilePath(const QString&, GraphDataSet) {
    return {};
}
ExportResult exportGraphData(const QString&, const GraphData&, GraphDataSet, bool, const ExportDescription&,
                             const QLocale&) {
    return {};
}
QString normaliseFolderText(const QString& text) {
    return text;
}
bool isValidFolderText(const QString&) {
    return false;
}
bool folderKeyAccepted(const QString&, int) {
    return true;
}

} // namespace calvoro
