#pragma once
// The accessor pair of a child that links back to the object holding it
// (cDPMovimentacao::DPNotas, cDPPedidoCompra::Movimentacao, ...): the
// getter creates the child on first read, the setter takes the caller's
// child (possibly none); either way the child's back-reference (a
// prop::RefPai or prop::RefPaiCriadaNaLeitura member) is linked weakly to
// the holder. The holder passes its own shared_ptr (no object when it is
// not held by one, and then nothing is linked).

#include <memory>
#include <utility>

namespace prop {

template <class Filho, class Pai, class Ref>
const std::shared_ptr<Filho>& FilhoLigadoNaLeitura(std::shared_ptr<Filho>& filho, const std::shared_ptr<Pai>& pai,
                                                  Ref Filho::*referencia) {
    if (!filho) {
        filho = std::make_shared<Filho>();
        ((*filho).*referencia).LigaAoPai(pai);
    }
    return filho;
}

template <class Filho, class Pai, class Ref>
void TrocaFilhoLigado(std::shared_ptr<Filho>& filho, std::shared_ptr<Filho> novo, const std::shared_ptr<Pai>& pai,
                      Ref Filho::*referencia) {
    if (novo) ((*novo).*referencia).LigaAoPai(pai);
    filho = std::move(novo);
}

}  // namespace prop
