#pragma once
// The program's pictures where the installed program finds them (resources/ beside
// it), for tests that show windows with their backdrops; undone when it goes.
#include "platform/Files.h"
#include "platform/gui/Pictures.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

namespace testsupport {

class ProgramPictures {
public:
    ProgramPictures()
    {
        InstallPictures(program_.path());
        platform::Folders::SetProgramFolder(program_.path());
        Pictures::ResetForTests();
    }
    ~ProgramPictures()
    {
        platform::Folders::SetProgramFolder(QString());
        Pictures::ResetForTests();
    }
    ProgramPictures(const ProgramPictures&) = delete;
    ProgramPictures& operator=(const ProgramPictures&) = delete;

private:
    QTemporaryDir program_;
};

} // namespace testsupport
