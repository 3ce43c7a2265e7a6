/*
 * Answers whether a registration may receive new rows, and stores and reloads the detail items of
 * a password authorization. The first is a lookup where finding a row means refusal. The other two
 * work as a pair over tb_informacoes_senha_externa: the insert writes a collection under one
 * authorization code, and the read rebuilds it from that code.
 */
#include <mappers/acesso/cMapCadReplicacao.h>

#include <mappers/frame/Campos.h>

#include <domain/empresa/cDPInformacoesLiberacaoSenha.h>

#include <core/TransacaoPersistencia.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapCadReplicacao, "Jarnel.cMapCadReplicacao");
COM_REGISTER_CLASS(cMapInformacoesLiberacaoSenha, "Jarnel.cMapInformacoesLiberacaoSenha");

cMapCadReplicacao::cMapCadReplicacao() : cMapeador("cMapCadReplicacao", Nivel::Nenhum) {}

// The table lists what is barred, so the answer is the reverse of the lookup: a row with this name
// gives false, an empty result gives true.
bool cMapCadReplicacao::LiberaCadastrocomReplicacao(const std::string& strTabela) {
    return Protege("cIMapCadReplicacao_LiberaCadastrocomReplicacao", false, [&] {
        auto rs = Consulta(Utl().sqlTexto("SELECT nome FROM replicacao_libera_cadastro WHERE ", 2, "nome = ", strTabela),
                           1);
        if (!rs) return false;  // unreadable: no inclusion
        const bool barrado = !rs->Eof();
        rs->Close();
        return !barrado;
    });
}

cMapInformacoesLiberacaoSenha::cMapInformacoesLiberacaoSenha()
    : cMapeador("cMapInformacoesLiberacaoSenha", Nivel::Nenhum) {}

void cMapInformacoesLiberacaoSenha::InserirInformacoesLiberacaoSenha(
    int32_t& lngCodigoLiberacaoSenhaExterna, std::shared_ptr<rt::Collection>& colInformacoesLiberacaoSenha) {
    Protege("cIMapInformacoesLiberacaoSenha_InserirInformacoesLiberacaoSenha", 0, [&] {
        // Opened before the loop and confirmed after its last item. Each failure inside raises and
        // so leaves before Confirma, which keeps a partial set from being confirmed.
        TransacaoPersistencia transacao(Gerente());
        for (int32_t i = 1; i <= colInformacoesLiberacaoSenha->Count(); ++i) {
            // Collection positions start at 1. An item of another class comes back as a null
            // pointer and ends the whole insert.
            auto info = colInformacoesLiberacaoSenha->ItemAs<cDPInformacoesLiberacaoSenha>(rt::Variant(i));
            if (!info) rt::Raise(rt::errnum::TypeMismatch, "Informação de liberação inválida.");
            // The pieces must follow the column list given to InserirRecordset; each brings its
            // own trailing separator, and the last one an empty one.
            std::string valores = Utl().sqlNumero("", 1, ", ", lngCodigoLiberacaoSenhaExterna);
            Utl().sqlNumero1(valores, 1, ", ", static_cast<int32_t>(info->tipo));
            Utl().sqlTexto1(valores, 1, "", info->Informacao);
            // A refused insert is turned into an error so that it cannot be passed over and the
            // set confirmed without it.
            if (!Gerente().InserirRecordset("tb_informacoes_senha_externa", "fk_logsenhatemp, tipo, informacao",
                                            valores, EmpresaLogada(), false))
                rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível gravar as informações da liberação.");
        }
        transacao.Confirma();
        return 0;
    });
}

std::shared_ptr<rt::Collection> cMapInformacoesLiberacaoSenha::ObterInformacoesLiberacaoSenha(
    int32_t& lngCodigoLiberacaoSenhaExterna) {
    return Protege("cIMapInformacoesLiberacaoSenha_ObterInformacoesLiberacaoSenha", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       auto rs = Consulta(Utl().sqlNumero("SELECT * FROM tb_informacoes_senha_externa WHERE ", 2,
                                                          "fk_logsenhatemp = ", lngCodigoLiberacaoSenhaExterna) +
                                          " ORDER BY codigo");
                       if (!rs) return nullptr;
                       auto colecao = std::make_shared<rt::Collection>();
                       for (; !rs->Eof(); rs->MoveNext()) {
                           auto info = std::make_shared<cDPInformacoesLiberacaoSenha>();
                           info->Codigo = campo::Longo(*rs, "codigo");
                           info->tipo = static_cast<int16_t>(campo::Longo(*rs, "tipo"));
                           // Taken from the argument, since the WHERE clause already ties the rows
                           // to that code.
                           info->LogSenhaExterna = lngCodigoLiberacaoSenhaExterna;
                           info->Informacao = campo::Texto(*rs, "informacao");
                           try {
                               // The key is text because a numeric Variant means a position, as in
                               // the insert loop: tipo 3 is found under "3". A repeated tipo makes
                               // Add fail.
                               colecao->Add(rt::Variant(rt::ObjectPtr(info)), rt::Variant(std::to_string(info->tipo)));
                           } catch (...) {
                               // The recordset is closed before the error goes on, since the
                               // normal Close below is skipped.
                               rs->Close();
                               throw;
                           }
                       }
                       rs->Close();
                       return colecao;
                   });
}
