// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <QFont>

class QWidget;

namespace quillmoor {

// The windows' fonts, by character height in pixels. Where the original faces are missing, as
// on Linux, Liberation Sans and DejaVu Sans stand in.
QFont windowFont();
QFont titleFont();

// Widens every single-line label of a window whose text is wider than its box, as a caption in
// a stand-in font may be: a label grows to the right, or both ways when centred, or to the left
// when aligned right.
void widenLabelsToFitText(QWidget& window);

// Where a translation makes a caption wider than its box, a push button grows to the left, and
// a label or button takes the room it now needs from the text field beside it on its row: the
// field gets shorter, the caption stays whole. In English every caption fits its box already.
void makeRoomForCaptions(QWidget& window);

} // namespace quillmoor
