#pragma once

namespace mb {
class MainWindow;
}

namespace mb::commands {

// The Click of COPYaPlant: copies the plant in hand (editrecno) into another
// database folder chosen in ZK604S30.
void mucopyplant(MainWindow& window);

} // namespace mb::commands
