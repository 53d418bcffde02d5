#include "exercises/Reading.h"

#include "data/Module1.h"
#include "ui/MsgBox.h"
#include "ui/PictureFile.h"

bool readDataSetOrReport(QWidget *window, Module1 &module, FlagDescriptions &descriptions) {
    if (const auto problem = module.ReadCountryList()) {
        ui::reportFileProblem(window, problem->file, problem->problem);
        return false;
    }
    descriptions = ReadFlagDescriptionsFile(module.programFolder());
    return true;
}

std::optional<QPixmap> readPictureOrReport(QWidget *window, const QString &path) {
    ui::Picture picture = ui::readPicture(path);
    if (!picture.ok()) {
        ui::reportFileProblem(window, path, picture.problem);
        return std::nullopt;
    }
    return std::move(picture.pixmap);
}
