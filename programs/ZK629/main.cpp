#include "ZK629/ZK629Screens.h"
#include "common/StartWindow.h"
#include "common/Startup.h"
#include "frame/screens/ScreenOpener.h"

int main(int argc, char** argv)
{
    const mb::ProgramInfo info{QStringLiteral("ZK629"), QStringLiteral("Working with Specimens"), 6, 34,
                               false};
    // The screens of the subsystems ZK629 holds; its own window opens them
    // through this registry once it is built.
    mb::ScreenRegistry registry;
    return mb::runProgram(argc, argv, info, [&info, &registry](mb::ProgramParts& p) {
        mb::StartResult started;
        if (!mb::startProgram(p.session, p.prompter, p.options, info, started))
            return mb::ProgramWindow{};
        mb::ProgramServices services;
        services.links = &p.links;
        mb::registerHeld(registry, mb::zk629Subsystems(), services);
        return mb::ProgramWindow{std::make_unique<mb::StartWindow>(p.session, started.caption),
                                 started.progname};
    });
}
