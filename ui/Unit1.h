// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "SnippetGenerator.h"
#include "WindowState.h"
#include "ui_Unit1.h"

#include <QMainWindow>

class QKeyEvent;
class QMenu;

namespace quillmoor {

class TAboutBox;

// The main window. Its controls are the window state that the core's commands work on; the
// handlers only pass each command on to the core.
class TForm1 final : public QMainWindow, public WindowState, private Ui::TForm1
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Keeps the pointer without taking ownership; until a box is set, About2Click does nothing.
    void setAboutBox(TAboutBox* aboutBox);

    std::optional<std::string> email() const override;
    void setEmail(std::string text) override;
    std::size_t entryCount() const override;
    // index counts from 0 and must be below entryCount().
    std::string entry(std::size_t index) const override;
    bool containsEntry(const std::string& address) const override;
    void appendEntry(const std::string& address) override;
    bool hasSelectedEntry() const override;
    // Leaves no row current or selected, so a second call in a row removes nothing.
    void removeSelectedEntry() override;
    std::string output() const override;
    void setOutput(std::string text) override;
    bool falseAddressesWanted() const override;

protected:
    void changeEvent(QEvent* event) override;
    // Return or Enter in Email acts as a press of Add.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void AddClick();
    void Button1Click();
    void GenerateClick();
    void EmailKeyDown(const QKeyEvent& key);
    void SelectAll1Click();
    void Copy1Click();
    void About2Click();
    void showOutputpopup(const QPoint& position);
    void addMenuBarKey();
    void openMenuBar();

    // Needs Outputpopup to exist, and runs before fixSize, since fonts change the size the layout
    // asks for.
    void applyFonts();
    void applyTitleColour();
    void fixSize();
    // Its own resize can call it again; the sizes then match and it stops.
    void keepFixedSize();

    QMenu* Outputpopup = nullptr;
    TAboutBox* m_aboutBox = nullptr;
    SnippetGenerator m_generator;
    // Set at the first showEvent, so that later ones neither centre the window again nor connect
    // keepFixedSize twice.
    bool m_shownBefore = false;
};

} // namespace quillmoor
