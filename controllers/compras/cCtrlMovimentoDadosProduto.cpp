#include <controllers/compras/cCtrlMovimentoDadosProduto.h>

#include <controllers/comum/ChamadasControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/faturamento/dtoTelaLancTributacaoProd.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/produtos/cDPProduto.h>

#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cCtrlMovimentoDadosProduto, "Mirtox.cCtrlMovimentoDadosProduto");

bool cCtrlMovimentoDadosProduto::ObtemProduto(std::shared_ptr<dtoTelaLancTributacaoProd>& dtoTelaLanc) {
    return ProtegeChamada("cCtrlMovimentoDadosProduto - ObtemProduto", false, [&] {
        if (!dtoTelaLanc || !dtoTelaLanc->ItemMovimento) rt::Raise(rt::errnum::ObjectNotSet);
        auto& item = *dtoTelaLanc->ItemMovimento;
        auto produto = std::make_shared<cDPProduto>();
        produto->Codigo = item.cDPProduto()->Codigo;
        if (!chamadas_controlador::PeloDisplayCadastros(
                [&](cIDisplayCadastros& display) { return display.ConsultaProdutos(false, produto, false, std::string()); }))
            return false;
        if (!produto || produto->Codigo.empty()) return false;
        if (dtoTelaLanc->colGeral && rt::CBool(cUtlGeral().KeyExistis(dtoTelaLanc->colGeral, produto->Codigo))) {
            cErros().Alerta("Item já lançado na grade!", 0);
            return false;
        }
        item.cDPProduto(produto);
        item.Movimentacao()->AdicioneItemMovimentacao(dtoTelaLanc->ItemMovimento);
        return true;
    });
}
