/*
 * Runs the installers of all areas in one fixed sequence; the hooks of the feature registrations
 * go in right after InstallFeatures and before localisation, config, network and the rest.
 */
#include "app/wiring/Wiring.h"
#include "app/FeatureRegistrations.h"

namespace app {

void InstallStaticServices() {
    wiring::InstallScreens();
    wiring::InstallAds();
    wiring::InstallFrameworks();
    wiring::InstallButtons();
    wiring::InstallScenes();
    wiring::InstallData();
    wiring::InstallFeatures();
    FeatureRegistrations().InstallHooks();
    wiring::InstallLocalization();
    wiring::InstallConfig();
    wiring::InstallNetwork();
    wiring::InstallLegacyImport();
    wiring::InstallAppReadings();
    wiring::InstallPayment();
    wiring::InstallDevBar();
}

}  // namespace app
