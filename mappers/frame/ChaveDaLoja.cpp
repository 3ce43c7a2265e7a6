/*
 * Makes a new row's key and inserts the row under it. InsereComChaveDaLoja asks ProximaChaveDaLoja
 * for the key, which reads the sequence through the manager and has ChaveComPrefixo join the
 * prefix and check the size. The key is settled before the insert is built, so a key that raises
 * leaves nothing written.
 */
#include <mappers/frame/ChaveDaLoja.h>

#include <mappers/frame/ColunasSql.h>

#include <core/cGerentePersistencia.h>
#include <core/cUtlGeral.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Error.h>

#include <limits>
#include <string>

int32_t ChaveComPrefixo(uint8_t prefixo, int64_t valor) {
    if (valor <= 0) rt::Raise(rt::errnum::Overflow, "A chave gerada para o novo registro é inválida (" +
                                                        std::to_string(valor) + ").");
    // With prefix 214, value 7483647 gives 2147483647, the largest key that fits; 7483648 gives
    // one more and raises.
    const std::string digitos = (prefixo > 0 ? std::to_string(prefixo) : std::string()) + std::to_string(valor);
    // 10 digits at most before the comparison: the text of an int64 never
    // overflows the conversion.
    if (digitos.size() > 10 || std::stoll(digitos) > std::numeric_limits<int32_t>::max())
        rt::Raise(rt::errnum::Overflow, "A chave " + digitos + " do novo registro não cabe no campo da tabela.");
    return static_cast<int32_t>(std::stoll(digitos));
}

int32_t ProximaChaveDaLoja(cGerentePersistencia& gerente, cUtlGeral& utl, std::string_view sequencia) {
    cUtlGeral::ExigeIdentificador(sequencia);
    auto rs = gerente.ExecutaQuery("SELECT nextval(" + cUtlGeral::TextoCitado(sequencia) + ") AS valor");
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível obter a chave de " + std::string(sequencia) + ".");
    // Whether there is a row is noted before the close, so the recordset is closed on both paths
    // before the raise.
    const bool semLinha = rs->Eof();
    const double valor = semLinha ? 0 : rt::CDbl((*rs)("valor"));
    rs->Close();
    if (semLinha) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível obter a chave de " + std::string(sequencia) + ".");
    const uint8_t prefixo = utl.VerificaseTrabalhacomReplicacao() ? utl.RetornaAcrescimoSeqReplicacao() : 0;
    return ChaveComPrefixo(prefixo, static_cast<int64_t>(valor));
}

int32_t InsereComChaveDaLoja(cGerentePersistencia& gerente, cUtlGeral& utl, std::string_view tabela,
                             std::string_view colunaChave, std::string_view sequencia, const ColunasSql& colunas,
                             int32_t empresa) {
    const int32_t chave = ProximaChaveDaLoja(gerente, utl, sequencia);
    ColunasSql c;
    c.Numero(colunaChave, chave);
    // The key's column and value are joined to the others by a comma, so colunas must hold at
    // least one column.
    if (!gerente.InserirRecordset(tabela, c.Colunas() + ", " + colunas.Colunas(), c.Valores() + ", " + colunas.Valores(),
                                  empresa, false))
        return 0;
    return chave;
}
