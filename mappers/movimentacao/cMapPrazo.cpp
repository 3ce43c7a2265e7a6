#include <mappers/movimentacao/cMapPrazo.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>
#include <mappers/movimentacao/DoMovimento.h>

#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPPrazos.h>

#include <ado/Recordset.h>

cMapPrazo::cMapPrazo() : cMapeador("cMapPrazo", Nivel::Proprio) {}

rt::Variant cMapPrazo::PersisteDadosPrazo(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao, bool& bolAlterar) {
    return rt::Variant(Protege("PersisteDadosPrazo", false, [&] {
        auto& mov = prop::Definido(cDPMovimentacao);
        if (bolAlterar && !Excluir(cDPMovimentacao)) return false;
        for (const auto& elemento : *mov.ColecaoPrazos()) {
            auto prazo = elemento.AsObject<cDPPrazos>();
            auto& dono = prop::Definido(prazo->Movimentacao());
            ColunasSql c;
            c.Numero("fk_movimentacao", dono.Identificador)
                .Numero("fk_empresa", movimento::Empresa(dono))
                .Numero("quantidade_dias", prazo->Prazo);
            if (!Gerente().InserirRecordset("tb_prazo_faturamento", c.Colunas(), c.Valores(), movimento::Empresa(dono),
                                            false))
                return false;
        }
        return true;
    }));
}

bool cMapPrazo::Excluir(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao) {
    return Protege("Excluir", false, [&] {
        auto& mov = prop::Definido(cDPMovimentacao);
        return Gerente().DeleteSintetico("tb_prazo_faturamento", movimento::Linhas(mov), movimento::Empresa(mov), false,
                                         false);
    });
}

bool cMapPrazo::ObtemPrazos(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao) {
    return Protege("ObtemPrazos", false, [&] {
        auto& mov = prop::Definido(cDPMovimentacao);
        auto rs = Consulta("SELECT * FROM tb_prazo_faturamento WHERE " + movimento::Linhas(mov) +
                           " ORDER BY quantidade_dias");
        if (!rs) return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto prazo = std::make_shared<cDPPrazos>();
            prazo->Prazo = static_cast<int16_t>(campo::Longo(*rs, "quantidade_dias"));
            mov.AdicioneItemPrazos(prazo);
        }
        rs->Close();
        return false;
    });
}
