/*
 * Ties window names to functions that build the windows, so a window is created when its function
 * is called, not when the list is made.
 */
#include "shell/shell_windows.h"

#include "shell/guide_page.h"
#include "shell/login_form.h"
#include "shell/look_form.h"
#include "shell/menu_page.h"
#include "shell/splash_form.h"

namespace sansu {

std::vector<WindowEntry> ShellWindows(Program& program)
{
    // Each function keeps this pointer, so the Program must outlive the returned entries. Form1
    // and Form2 are the same class, told apart by the page value.
    Program* p = &program;
    return {
        {QStringLiteral("frmSplash"), [p](DrillContext&) -> QWidget* { return new SplashForm(*p); }},
        {QStringLiteral("frmLogin"), [p](DrillContext&) -> QWidget* { return new LoginForm(*p); }},
        {QStringLiteral("Form1"), [p](DrillContext& c) -> QWidget* { return new MenuPage(MenuPage::First, *p, c.printer); }},
        {QStringLiteral("Form2"), [p](DrillContext& c) -> QWidget* { return new MenuPage(MenuPage::Second, *p, c.printer); }},
        {QStringLiteral("Form18"), [p](DrillContext& c) -> QWidget* { return new GuidePage(*p, c.printer); }},
        {QStringLiteral("frmLook"), [p](DrillContext&) -> QWidget* { return new LookForm(*p); }},
    };
}

} // namespace sansu
