// The main window's link to the sweep window: opened by picSweeps or Ctrl+R on the window's
// calculation, and told whenever that calculation may have changed.
#include "mainwindow/maincalvoro.h"
#include "mainwindow/sweepsourceadapter.h"
#include "profile/profilewindow.h"

namespace calvoro {

void MainCalvoro::picSweeps_Click() {
    if (!m_sweeps)
        m_sweeps = new SweepSourceAdapter(m_services, *this); // deleted by this window's destructor
    if (SweepWindow* w = m_sweeps->window())
        w->showSweep();
}

void MainCalvoro::notifySweeps() {
    if (m_sweeps)
        m_sweeps->mainWindowChanged();
    // The profile window follows the same changes.
    if (m_profile)
        m_profile->calculationChanged();
}

} // namespace calvoro
