/*
 * Composes labelled pictures into larger sheets by plain pixel work on RGBA bitmaps. Add collects
 * pictures until a grid is full, and Write then lays them out, saves the next numbered file and
 * starts over. The size of the grid follows from the size of the pictures, so all those given to
 * one ContactSheets must be equally large.
 */
#include "tools/playtest/sheets/contact_sheet.h"

#include "platform/text.h"
#include "tools/playtest/walkthrough/conditions.h"

namespace doors {
namespace {

constexpr int kSheetSide = 1600, kGap = 8, kLabelHeight = 30;

Bitmap Plain(glm::ivec2 size, glm::u8vec4 color) {
    Bitmap bitmap{size.x, size.y};
    for (int i = 0; i < size.x * size.y; ++i)
        bitmap.rgba.insert(bitmap.rgba.end(), {color.r, color.g, color.b, color.a});
    return bitmap;
}

// Clips the picture to the target: at x = -5, copying starts with its column 5. Colours are
// blended by the picture's alpha, so 200 at alpha 128 over 100 gives 150; the target's own alpha
// stays as it was.
void Paste(Bitmap& onto, const Bitmap& picture, glm::ivec2 at) {
    for (int y = std::max(0, -at.y); y < std::min(picture.height, onto.height - at.y); ++y) {
        for (int x = std::max(0, -at.x); x < std::min(picture.width, onto.width - at.x); ++x) {
            const uint8_t* from = &picture.rgba[4 * (y * picture.width + x)];
            uint8_t* to = &onto.rgba[4 * ((at.y + y) * onto.width + at.x + x)];
            for (int i = 0; i < 3; ++i)
                to[i] = static_cast<uint8_t>((from[i] * from[3] + to[i] * (255 - from[3])) / 255);
        }
    }
}

glm::ivec2 CellSize(const Bitmap& picture) { return {picture.width + kGap, picture.height + kLabelHeight + kGap}; }
// A picture of 387 by 688 takes a cell of 395 by 726, so 4 go across and 2 down. The floor of 1
// gives an oversized picture a sheet to itself.
glm::ivec2 GridFor(const Bitmap& picture) { return glm::max(kSheetSide / CellSize(picture), 1); }

}  // namespace

// Reads the targets as they are now, so it must be called before another frame is played after the
// shot.
void OutlineTapAreas(Bitmap& shot) {
    constexpr glm::u8vec4 kInk(255, 0, 200, 255);
    for (const TapTarget& target : ReachableTargets()) {
        if (!IsBelow(*target.node, ScreenLayer())) continue;
        const glm::ivec2 at(target.rect.min), size(target.rect.size);
        // 0 draws the top and left edges, 1 the bottom and right ones, each two pixels thick and
        // inside the area.
        for (int far : {0, 1}) {
            Paste(shot, Plain({size.x, 2}, kInk), at + glm::ivec2(0, far * (size.y - 2)));
            Paste(shot, Plain({2, size.y}, kInk), at + glm::ivec2(far * (size.x - 2), 0));
        }
        Paste(shot,
              RenderText({.text = target.node->Name(), .width = size.x, .height = 18, .fontSize = 12, .outline = 2}),
              at + 2);
    }
}

ContactSheets::ContactSheets(std::filesystem::path folder, std::string name)
    : m_Folder(std::move(folder)), m_Name(std::move(name)) {
    create_directories(m_Folder);
    // Stops at the first number that has no file, so sheets beyond a gap in the numbering stay.
    for (int number = 1; remove(FileOf(number));) ++number;
}

std::filesystem::path ContactSheets::FileOf(int number) const {
    return m_Folder / fmt::format("{}-{:02}.png", m_Name, number);
}

void ContactSheets::Add(const std::string& label, Bitmap picture) {
    // Worked out before the picture is moved away in the next line.
    const glm::ivec2 grid = GridFor(picture);
    m_Cells.emplace_back(label, std::move(picture));
    if (std::ssize(m_Cells) == grid.x * grid.y) Write();
}

void ContactSheets::Write() {
    // Lets the destructor call this even when the last sheet was just filled.
    if (m_Cells.empty()) return;
    const glm::ivec2 cell = CellSize(m_Cells.front().second);
    const int count = static_cast<int>(m_Cells.size()), columns = std::min(count, GridFor(m_Cells.front().second).x);
    // Rows are rounded up: 5 pictures in 4 columns need (5 + 3) / 4 = 2. Each cell brings the gap
    // on its right and below; the extra one is the margin at the left and top.
    Bitmap sheet = Plain(cell * glm::ivec2(columns, (count + columns - 1) / columns) + kGap, {40, 36, 34, 255});
    std::vector<std::string> labels;
    for (int i = 0; i < count; ++i) {
        const auto& [label, picture] = m_Cells[i];
        const glm::ivec2 at = cell * glm::ivec2(i % columns, i / columns) + kGap;
        Paste(sheet, RenderText({.text = label, .width = picture.width, .height = kLabelHeight, .fontSize = 20}), at);
        Paste(sheet, picture, at + glm::ivec2(0, kLabelHeight));
        // Copied, because the cells are cleared before the labels are printed.
        labels.push_back(label);
    }
    m_Cells.clear();
    const std::filesystem::path file = FileOf(++m_Written);
    if (WriteFileAtomically(file, EncodePng(sheet))) fmt::print("{}: {}\n", file.string(), fmt::join(labels, " | "));
}

}  // namespace doors
