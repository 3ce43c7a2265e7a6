#include <core/cObjetoDinamico.h>

const std::shared_ptr<cObjetoDinamico::ColecaoPropriedades>& cObjetoDinamico::Propriedades() {
    if (!propriedades_) propriedades_ = std::make_shared<ColecaoPropriedades>();
    return propriedades_;
}
