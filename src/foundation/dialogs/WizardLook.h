// The look every wizard of the program shares: the classic pages, no Back button on the first
// page, German button captions with their access keys, and page headings without the dots of
// their names.
#pragma once

class QWizard;

void ApplyWizardLook(QWizard& wizard);
