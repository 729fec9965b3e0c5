/*
 * Opens itself on start; following the maker's link leaves the panel open, and the close button
 * hides it.
 */
#include "ui/ClassPanelInfo.h"

#include "services/ClassLinksAndNavigation.h"

PX_REGISTER(ClassPanelInfo) {
    PX_OP(pressLinkMaker);
    PX_OP(pressClose);
}

void ClassPanelInfo::start() {
    Super::start();
    show({});
}

void ClassPanelInfo::pressLinkMaker() {
    ClassLinksAndNavigation::LinkMaker();
}

void ClassPanelInfo::pressClose() {
    hide();
}
