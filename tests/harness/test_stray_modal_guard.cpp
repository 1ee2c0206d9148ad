// The widget tests' guard: a modal window left open fails the running test with the window's
// title and text and is closed, so the test ends; a dialog answered in time is no failure.
#include "stray_modal_guard.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<QDialog> plainDialog() {
    auto d = std::make_unique<QDialog>();
    d->setObjectName("dlgPlain");
    d->setWindowTitle("Plain title");
    auto* layout = new QVBoxLayout(d.get());
    layout->addWidget(new QLabel("First line"));
    layout->addWidget(new QLabel("Second line"));
    return d;
}

std::unique_ptr<QDialog> messageBox(QMessageBox::StandardButtons buttons) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, "Box title", "Box text", buttons);
    box->setObjectName("MyMsgbox");
    return box;
}

} // namespace

// Each window blocks in exec() until the guard closes it; the one failure it reports names the
// window. A message box with only Yes and No has no Escape button and refuses close().
TEST(StrayModalGuard, FailsTheTestAndClosesTheWindow) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
        const char* expected;
    } cases[] = {
        {"plain dialog", plainDialog, R"(QDialog 'dlgPlain', title "Plain title", text "First line | Second line")"},
        {"message box", [] { return messageBox(QMessageBox::Ok); },
         R"(QMessageBox 'MyMsgbox', title "Box title", text "Box text")"},
        {"message box without Escape button", [] { return messageBox(QMessageBox::Yes | QMessageBox::No); },
         R"(QMessageBox 'MyMsgbox', title "Box title", text "Box text")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StrayModalGuard guard(20);
        std::unique_ptr<QDialog> window = c.make();
        testing::TestPartResultArray failures;
        {
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            window->exec();
        }
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
        EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find(c.expected), std::string::npos)
            << failures.GetTestPartResult(0).message();
        EXPECT_FALSE(window->isVisible());
    }
}

// Seen at one look only (answered before the next): no failure. Still there at the next look:
// the failure. Another window at the next look starts the count anew.
TEST(StrayModalGuard, CountsOnlyAWindowStillOpenAtTheNextLook) {
    StrayModalGuard guard(0);
    std::unique_ptr<QDialog> first = plainDialog(), second = messageBox(QMessageBox::Ok);
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        first->open();
        guard.look();
        first->accept();
        guard.look();
        EXPECT_EQ(failures.size(), 0);

        first->open();
        guard.look();
        first->accept();
        second->open();
        guard.look();
        EXPECT_EQ(failures.size(), 0);
        EXPECT_TRUE(second->isVisible());
        guard.look();
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("Box text"), std::string::npos);
    EXPECT_FALSE(second->isVisible());
}
