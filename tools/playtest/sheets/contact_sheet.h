#pragma once

#include <filesystem>
#include <string>

#include "engine/math.h"
#include "platform/bitmap.h"

namespace doors {

// Draws the outlines and names of the tap areas of the screen on show into its picture.
void OutlineTapAreas(Bitmap& shot);

// Gathers labelled pictures of one size into the files NAME-01.png, NAME-02.png and so on, and prints their paths.
class ContactSheets {
public:
    // Removes the sheets of that name that an earlier run left.
    ContactSheets(std::filesystem::path folder, std::string name);
    // Writes the last sheet, so that a run that fails still shows how far it came.
    ~ContactSheets() { Write(); }

    void Add(const std::string& label, Bitmap picture);

private:
    std::filesystem::path FileOf(int number) const;
    void Write();

    std::filesystem::path m_Folder;
    std::string m_Name;
    std::vector<std::pair<std::string, Bitmap>> m_Cells;
    int m_Written = 0;
};

}  // namespace doors
