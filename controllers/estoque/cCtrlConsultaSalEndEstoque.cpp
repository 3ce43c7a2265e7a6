/*
 * Serves the stock-address balance screens by forwarding each request to an address mapper. The
 * members share one shape: ProtegeChamada on the outside reports failures under the member's name,
 * and PeloMapa inside makes the mapper and runs one call on it. Because the mapper is made within
 * the protected part, a failure to create it is handled like a failure of the call itself. The
 * controller holds no balances, so a screen must read again after a transfer, entry or withdrawal
 * to show the new ones.
 */
#include <controllers/estoque/cCtrlConsultaSalEndEstoque.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapEnderecoEstoque.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaSalEndEstoque, "Mirtox.cCtrlConsultaSalEndEstoque");

namespace {

// One call on an address mapper made for it; the neutral value without one.
template <class R, class F>
R PeloMapa(F&& chamada) {
    // R appears only in the return type and cannot be deduced, so callers name it. R() is a null
    // pointer for the object answers and 0.0 for the total. The lambda runs before PeloMapa
    // returns, so its captured references are still valid.
    auto mapa = cCrdCadastros().CrieMapEnderecoEstoque();
    return mapa ? chamada(*mapa) : R();
}

} // namespace

std::shared_ptr<rt::Collection> cCtrlConsultaSalEndEstoque::ObterProdutos(
    std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) {
    using R = std::shared_ptr<rt::Collection>;
    return ProtegeChamada(Origem("ObterProdutos"), R(), [&] {
        // Null means no mapper or a reported failure, so the screen must test it before walking
        // the products.
        return PeloMapa<R>([&](cIMapEnderecoEstoque& m) { return m.ObterProdutos(DPFiltros); });
    });
}

std::shared_ptr<rt::Collection> cCtrlConsultaSalEndEstoque::ObterSaldosEnderecoEstoque(
    std::string& strCodigoProduto) {
    using R = std::shared_ptr<rt::Collection>;
    return ProtegeChamada(Origem("ObterSaldosEnderecoEstoque"), R(), [&] {
        return PeloMapa<R>([&](cIMapEnderecoEstoque& m) { return m.ObterSaldosEnderecoEstoque(strCodigoProduto); });
    });
}

std::shared_ptr<cDPSaldoEnderecoEstoque> cCtrlConsultaSalEndEstoque::ObterSaldoEnderecoEstoque(
    std::string& strCodigoProduto, rt::Variant& lngCodigoEnderecoEstoque) {
    using R = std::shared_ptr<cDPSaldoEnderecoEstoque>;
    return ProtegeChamada(Origem("ObterSaldoEnderecoEstoque"), R(), [&] {
        // The address code stays a Variant all the way to the mapper, while the entry and
        // withdrawal members take it as a 32-bit integer.
        return PeloMapa<R>([&](cIMapEnderecoEstoque& m) {
            return m.ObterSaldoEnderecoEstoque(strCodigoProduto, lngCodigoEnderecoEstoque);
        });
    });
}

std::shared_ptr<cDPRetorno> cCtrlConsultaSalEndEstoque::TransferirSaldoEndereco(
    std::shared_ptr<cDPTransferenciaEndEstoque>& DPTransferencia) {
    using R = std::shared_ptr<cDPRetorno>;
    return ProtegeChamada(Origem("TransferirSaldoEndereco"), R(), [&] {
        // A refused transfer comes back as a cDPRetorno with its message, whereas null means the
        // call failed or found no mapper; callers have to tell these apart.
        return PeloMapa<R>([&](cIMapEnderecoEstoque& m) { return m.TransferirEnderecoEstoque(DPTransferencia); });
    });
}

std::shared_ptr<cDPRetorno> cCtrlConsultaSalEndEstoque::InserirSaldoEndereco(std::string& strCodigoProduto,
                                                                             int32_t& lngCodigoEndereco,
                                                                             double& dblQuantidade) {
    using R = std::shared_ptr<cDPRetorno>;
    return ProtegeChamada(Origem("InserirSaldoEndereco"), R(), [&] {
        return PeloMapa<R>([&](cIMapEnderecoEstoque& m) {
            // Marks the entry as standing alone. A move between addresses goes through
            // TransferirSaldoEndereco, which is a single mapper call, rather than through a
            // withdrawal followed by an entry from here.
            bool transferencia = false;
            return m.InserirSaldoEnderecoEstoque(strCodigoProduto, lngCodigoEndereco, dblQuantidade, transferencia);
        });
    });
}

std::shared_ptr<cDPRetorno> cCtrlConsultaSalEndEstoque::RetirarSaldoEndereco(std::string& strCodigoProduto,
                                                                             int32_t& lngCodigoEndereco,
                                                                             double& dblQuantidade) {
    using R = std::shared_ptr<cDPRetorno>;
    return ProtegeChamada(Origem("RetirarSaldoEndereco"), R(), [&] {
        return PeloMapa<R>([&](cIMapEnderecoEstoque& m) {
            // The quantity is passed on with its sign unchanged and no balance is compared here;
            // whether the withdrawal is accepted is for the mapper to answer.
            return m.RetirarQuantidade(strCodigoProduto, lngCodigoEndereco, dblQuantidade);
        });
    });
}

std::shared_ptr<rt::Collection> cCtrlConsultaSalEndEstoque::ObterEnderecoEstoqueComparacaoSaldoMovimento(
    std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) {
    using R = std::shared_ptr<rt::Collection>;
    return ProtegeChamada(Origem("ObterEnderecoEstoqueComparacaoSaldoMovimento"), R(), [&] {
        // Takes the same filter type as ObterProdutos, but asks the mapper for the comparison of
        // balances with movements.
        return PeloMapa<R>([&](cIMapEnderecoEstoque& m) { return m.ObterComparacaoSaldoMovimento(DPFiltros); });
    });
}

std::shared_ptr<cDPRetorno> cCtrlConsultaSalEndEstoque::AtualizarPapenasSaldoEnderecoEstoque(
    std::shared_ptr<rt::Collection>& colDtoEndEstoqueProc) {
    using R = std::shared_ptr<cDPRetorno>;
    return ProtegeChamada(Origem("AtualizarPapenasSaldoEnderecoEstoque"), R(), [&] {
        // Hands over the whole collection in one mapper call, so a single cDPRetorno answers for
        // all its rows.
        return PeloMapa<R>(
            [&](cIMapEnderecoEstoque& m) { return m.AtualizaApenasSaldoEnderecoEstoque(colDtoEndEstoqueProc); });
    });
}

double cCtrlConsultaSalEndEstoque::ObterSaldoTotalEnderecosEstoque(std::string& strCodigoProduto) {
    return ProtegeChamada(Origem("ObterSaldoTotalEnderecosEstoque"), 0.0, [&] {
        // A result of 0 is ambiguous: it may be a true total, a missing mapper or a reported
        // failure. Code that acts on an empty stock should not rely on this value alone.
        return PeloMapa<double>(
            [&](cIMapEnderecoEstoque& m) { return m.ObterSaldoTotalDosEnderecosEstoque(strCodigoProduto); });
    });
}
