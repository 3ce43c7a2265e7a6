#include <core/cDPTipoTributacao.h>

const rt::CollectionPtr& cDPTipoTributacao::DescricaoTrib() {
    if (!descricaoTrib_) descricaoTrib_ = std::make_shared<rt::Collection>();
    return descricaoTrib_;
}
