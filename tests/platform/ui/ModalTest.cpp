// What a modal window leaves behind when it closes: the window and the
// widget that had the keyboard before it opened have it again, on the plain
// event loop as under a test script. An X server without a window manager
// gives the keyboard back to nobody, so the layer does it itself.

#include "platform/ui/Application.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
class ModalKeyboardTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureApplication(); }

    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&main);
        layout->addWidget(first);
        layout->addWidget(second);
        main.show();
        main.activateWindow();
        QApplication::setActiveWindow(&main);
        second->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &main);
        ASSERT_EQ(QApplication::focusWidget(), second);
    }

    QWidget main;
    QLineEdit* first = new QLineEdit(&main);
    QLineEdit* second = new QLineEdit(&main);
};
} // namespace

TEST_F(ModalKeyboardTest, ClosedWindowGivesTheKeyboardBackOnThePlainEventLoop)
{
    const ModalHook script = SetModalHook(nullptr);
    for (QWidget* parent : {static_cast<QWidget*>(&main), static_cast<QWidget*>(nullptr)})
    {
        SCOPED_TRACE(parent ? "owned by the window" : "without an owner");
        QDialog dialog(parent);
        auto* edit = new QLineEdit(&dialog);
        // The dialog takes the keyboard when it opens, as on a desktop, and
        // is accepted from inside its own loop.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.activateWindow();
            QApplication::setActiveWindow(&dialog);
            edit->setFocus();
            dialog.accept();
        });
        SModalWindow info;
        EXPECT_EQ(RunModal(&dialog, info), QDialog::Accepted);
        EXPECT_EQ(QApplication::activeWindow(), &main);
        EXPECT_EQ(QApplication::focusWidget(), second);
    }
    SetModalHook(script);
}
