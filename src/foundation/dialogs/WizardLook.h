// The look every wizard of the program shares: the classic pages, no Back button on the first
// page, and German button captions with their access keys.
#pragma once

class QWizard;

void ApplyWizardLook(QWizard& wizard);
