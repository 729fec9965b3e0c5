/*
 * Declares a message that adds an object swap and a pulsing button to the base message's show and
 * close steps.
 */
#pragma once
#include "ui/ClassBaseMessage.h"

class ClassBaseButton;

// A message with a close button that pulses for attention.
class ClassMessageDialogClose : public ClassBaseMessage {
    PX_BEHAVIOUR(ClassMessageDialogClose, ClassBaseMessage)
public:
    std::vector<px::Handle<px::Object>> hideObjectOnShow;
    std::vector<px::Handle<px::Object>> showObjectOnHide;
    // May be left empty: pulseClose then does nothing.
    px::Handle<ClassBaseButton> buttonClose;

    ClassMessageDialogClose();
    void start() override;
    void stopOnShow() override;
    void stopOnClose() override;

private:
    void pulseClose();
};
