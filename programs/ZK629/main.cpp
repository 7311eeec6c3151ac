#include "common/StartWindow.h"
#include "common/Startup.h"

int main(int argc, char** argv)
{
    const mb::ProgramInfo info{QStringLiteral("ZK629"), QStringLiteral("Working with Specimens"), 6, 34,
                               false};
    return mb::runProgram(argc, argv, info, [&info](mb::ProgramParts& p) {
        mb::StartResult started;
        if (!mb::startProgram(p.session, p.prompter, p.options, info, started))
            return mb::ProgramWindow{};
        return mb::ProgramWindow{std::make_unique<mb::StartWindow>(p.session, started.caption),
                                 started.progname};
    });
}
