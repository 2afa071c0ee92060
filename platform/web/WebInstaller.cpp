#include "platform/web/WebInstaller.h"

#include <emscripten/emscripten.h>

namespace platform {

// The page keeps the offer in window['wgInstallOffer']: quoted, so that the closure compiler keeps
// the name.
bool WebInstaller::Offered() const { return EM_ASM_INT({ return window['wgInstallOffer'] ? 1 : 0; }) != 0; }

void WebInstaller::Prompt() {
    // An event prompts once: it is dropped now, and the browser sends a new one if it offers again.
    EM_ASM({
        var offer = window['wgInstallOffer'];
        if (!offer) return;
        window['wgInstallOffer'] = null;
        offer.prompt();
        if (offer.userChoice) {
            offer.userChoice.then(function(choice) {
                err('[info] Install prompt answered: ' + choice.outcome);
            });
        }
    });
}

}  // namespace platform
