#include "core/payment/PaymentManager.h"

namespace core::payment {

void PaymentManager::OnStoreInitialized() {
    _isInitialized = true;
    Initialized.Raise();
}

}  // namespace core::payment
