// The main window's link to the profile window: opened by picProfile or Ctrl+L on the window's
// calculation; its case keeps the profile, its folders and picture format are the graph window's.
#include "mainwindow/casecontroller.h"
#include "mainwindow/graphsourceadapter.h"
#include "mainwindow/maincalvoro.h"
#include "profile/profilewindow.h"

namespace calvoro {

ProfileWindow* MainCalvoro::profileWindow() const {
    return m_profile;
}

void MainCalvoro::picProfile_Click() {
    if (!m_profile) {
        ProfileWindowHost host;
        host.description = [this] { return exportDescriptionOf(m_session); };
        host.dataFolder = [this] { return graphExportFolder(); };
        host.setDataFolder = [this](const QString& folder) { setGraphExportFolder(folder); };
        host.pictureFormat = [this] { return graphPictureFormat(); };
        host.setPictureFormat = [this](const QString& format) { setGraphPictureFormat(format); };
        host.helpFilePath = [this] { return helpFilePath(); };
        host.profileChanged = [this] { m_cases->scheduleModifiedCheck(); };
        m_profile = new ProfileWindow(m_session, m_services, std::move(host), this); // deleted by the destructor
    }
    m_profile->showProfile();
}

} // namespace calvoro
